// Tick positions of a numeric axis whose range comes from the data: multiples of a round step
// (1, 2 or 5 times a power of ten), so the labels fall at even steps inside the range.

const roundFactors = [1, 2, 5, 10];

/** Multiples of a round step inside [lo, hi], about `targetCount` of them (at most twice as many). */
export function evenTicks(lo: number, hi: number, targetCount = 5): number[] {
  if (!Number.isFinite(lo) || !Number.isFinite(hi) || hi <= lo || targetCount < 1) return [];
  const rawStep = (hi - lo) / targetCount;
  const magnitude = 10 ** Math.floor(Math.log10(rawStep));
  // The round step nearest the even division on a log scale: 4 to 8 ticks for a target of 5.
  const distance = (factor: number) => Math.abs(Math.log(factor * magnitude) - Math.log(rawStep));
  const step = magnitude * roundFactors.reduce((best, factor) => (distance(factor) < distance(best) ? factor : best));
  // Counting in whole steps keeps 30.015 from coming out as 30.015000000000004.
  const decimals = Math.max(0, -Math.floor(Math.log10(step)) + 1);
  const ticks: number[] = [];
  for (let k = Math.ceil(lo / step - 1e-9); k * step <= hi + step * 1e-9; k++) {
    ticks.push(Number((k * step).toFixed(decimals)));
  }
  return ticks;
}

/** Decimals that print the multiples of a round step (as evenTicks chooses) apart from each other. */
export function stepDecimals(step: number): number {
  // The small lift keeps a step such as 0.1 - 0 = 0.09999999999999998 at one decimal.
  return Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
}
