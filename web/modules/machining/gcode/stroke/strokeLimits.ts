// Reading the six stroke-limit fields (mm) with the form kit's number rule. A limit of 0 is a
// real limit: a machine whose X travel starts at 0 must be checkable, so only a text without a
// finite leading number takes the axis default, and so does one of 1e21 mm and above, which no
// machine travels and the findings would write as "1e+21".
import { defaultStrokeLimits as engineStrokeLimits, type StrokeLimitPair } from '../../../../engine';
import { isShowableFigure, readLeadingNumber } from '../../../../shell/forms';

export type LimitPair = StrokeLimitPair;
export type Axis = 'x' | 'y' | 'z';
export type LimitTexts = Record<Axis, { min: string; max: string }>;
export type StrokeLimits = Record<Axis, LimitPair>;

/** The engine's own defaults, the ones its analysis applies. */
export const defaultStrokeLimits: Readonly<StrokeLimits> = engineStrokeLimits;

export const emptyLimitTexts: LimitTexts = {
  x: { min: '', max: '' },
  y: { min: '', max: '' },
  z: { min: '', max: '' },
};

const writtenOut = ([min, max]: LimitPair) => ({ min: String(min), max: String(max) });

/** The texts that the sample programs load: the defaults written out. */
export const sampleLimitTexts: LimitTexts = {
  x: writtenOut(defaultStrokeLimits.x),
  y: writtenOut(defaultStrokeLimits.y),
  z: writtenOut(defaultStrokeLimits.z),
};

function readLimit(text: string, fallback: number): number {
  const limit = readLeadingNumber(text);
  return limit !== null && isShowableFigure(limit) ? limit : fallback;
}

export function readStrokeLimits(texts: LimitTexts): StrokeLimits {
  const pair = (axis: Axis): LimitPair => [
    readLimit(texts[axis].min, defaultStrokeLimits[axis][0]),
    readLimit(texts[axis].max, defaultStrokeLimits[axis][1]),
  ];
  return { x: pair('x'), y: pair('y'), z: pair('z') };
}

export const anyLimitTyped = (texts: LimitTexts): boolean =>
  Object.values(texts).some(({ min, max }) => min !== '' || max !== '');
