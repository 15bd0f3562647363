// Reading the six stroke-limit fields (mm). A limit of 0 is a real limit: a machine whose X
// travel starts at 0 must be checkable, so only a text without a finite leading number takes
// the axis default.

export type LimitPair = [number, number];
export type Axis = 'x' | 'y' | 'z';
export type LimitTexts = Record<Axis, { min: string; max: string }>;
export type StrokeLimits = Record<Axis, LimitPair>;

export const defaultStrokeLimits: StrokeLimits = {
  x: [-250, 250],
  y: [-200, 200],
  z: [-200, 50],
};

export const emptyLimitTexts: LimitTexts = {
  x: { min: '', max: '' },
  y: { min: '', max: '' },
  z: { min: '', max: '' },
};

/** The texts that the sample programs load: the defaults written out. */
export const sampleLimitTexts: LimitTexts = {
  x: { min: '-250', max: '250' },
  y: { min: '-200', max: '200' },
  z: { min: '-200', max: '50' },
};

/** The number at the start of the text ("120mm" → 120, "12,5" → 12); null when there is none or it is not finite. */
export function leadingLimitNumber(text: string): number | null {
  // parseFloat skips leading white space and reads the longest decimal prefix, exponent included.
  const value = Number.parseFloat(text);
  return Number.isFinite(value) ? value : null;
}

export function readStrokeLimits(texts: LimitTexts): StrokeLimits {
  const pair = (axis: Axis): LimitPair => [
    leadingLimitNumber(texts[axis].min) ?? defaultStrokeLimits[axis][0],
    leadingLimitNumber(texts[axis].max) ?? defaultStrokeLimits[axis][1],
  ];
  return { x: pair('x'), y: pair('y'), z: pair('z') };
}

export const anyLimitTyped = (texts: LimitTexts): boolean =>
  Object.values(texts).some(({ min, max }) => min !== '' || max !== '');
