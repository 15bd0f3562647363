// Reading the six stroke-limit fields (mm) with the form kit's number rule. A limit of 0 is a
// real limit: a machine whose X travel starts at 0 must be checkable, so only a text without a
// finite leading number takes the axis default.
import { defaultStrokeLimits as engineStrokeLimits, type StrokeLimitPair } from '../../../../engine';
import { readLeadingNumber } from '../../../../shell/forms';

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

export function readStrokeLimits(texts: LimitTexts): StrokeLimits {
  const pair = (axis: Axis): LimitPair => [
    readLeadingNumber(texts[axis].min) ?? defaultStrokeLimits[axis][0],
    readLeadingNumber(texts[axis].max) ?? defaultStrokeLimits[axis][1],
  ];
  return { x: pair('x'), y: pair('y'), z: pair('z') };
}

export const anyLimitTyped = (texts: LimitTexts): boolean =>
  Object.values(texts).some(({ min, max }) => min !== '' || max !== '');
