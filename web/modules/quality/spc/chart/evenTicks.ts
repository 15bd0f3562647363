// Tick positions of a numeric axis whose range comes from the data: multiples of a round step
// (1, 2 or 5 times a power of ten), so the labels fall at even steps inside the range.

const roundFactors = [1, 2, 5, 10];

const isRange = (lo: number, hi: number) => Number.isFinite(lo) && Number.isFinite(hi) && hi > lo;

/** The round step nearest the even division of [lo, hi] into `targetCount` parts, on a log scale. */
function roundStep(lo: number, hi: number, targetCount: number): number {
  const rawStep = (hi - lo) / targetCount;
  const magnitude = 10 ** Math.floor(Math.log10(rawStep));
  // 4 to 8 ticks for a target of 5.
  const distance = (factor: number) => Math.abs(Math.log(factor * magnitude) - Math.log(rawStep));
  return magnitude * roundFactors.reduce((best, factor) => (distance(factor) < distance(best) ? factor : best));
}

/** The multiples of `step` inside [lo, hi]. */
function multiplesOf(step: number, lo: number, hi: number): number[] {
  // Counting in whole steps keeps 30.015 from coming out as 30.015000000000004.
  const decimals = Math.max(0, -Math.floor(Math.log10(step)) + 1);
  const ticks: number[] = [];
  for (let k = Math.ceil(lo / step - 1e-9); k * step <= hi + step * 1e-9; k++) {
    ticks.push(Number((k * step).toFixed(decimals)));
  }
  return ticks;
}

/** Multiples of a round step inside [lo, hi], about `targetCount` of them (at most twice as many). */
export function evenTicks(lo: number, hi: number, targetCount = 5): number[] {
  if (!isRange(lo, hi) || targetCount < 1) return [];
  return multiplesOf(roundStep(lo, hi, targetCount), lo, hi);
}

/**
 * Ticks of an axis whose range is widened to the round steps around [lo, hi]: the first tick at
 * or below lo and the last at or above hi, so the axis ends on labelled values and holds all of
 * [lo, hi].
 */
export function enclosingEvenTicks(lo: number, hi: number, targetCount = 5): number[] {
  if (!isRange(lo, hi) || targetCount < 1) return [];
  const step = roundStep(lo, hi, targetCount);
  return multiplesOf(step, Math.floor(lo / step + 1e-9) * step, Math.ceil(hi / step - 1e-9) * step);
}

/** Decimals that print the multiples of a round step (as evenTicks chooses) apart from each other. */
export function stepDecimals(step: number): number {
  // The small lift keeps a step such as 0.1 - 0 = 0.09999999999999998 at one decimal.
  return Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
}
