// The timing helpers of every benchmark, defined once. Node scripts import them; a script that
// runs inside the page gets their source put in front of it by its driver
// (pageScript of bench/web/benchPages.mjs), so each helper needs nothing but the others.

/** Resolves after `ms` milliseconds. */
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** In a page: resolves at the `count`-th animation frame from now, with performance.now() then. */
export const frames = (count) =>
  new Promise((resolve) => {
    const step = (left) => (left === 0 ? resolve(performance.now()) : requestAnimationFrame(() => step(left - 1)));
    step(count);
  });

/** The middle value, the mean of the two middle ones for an even count; NaN for no values. */
export function median(values) {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

/**
 * Resolves once probe() holds, asking every `intervalMs`; fails after `timeoutMs`, naming `what`.
 * An interval of 0 asks again after every task, for a time taken right after the probe holds.
 */
export async function waitUntil(probe, { timeoutMs = 60000, intervalMs = 5, what = 'the page' } = {}) {
  const deadline = performance.now() + timeoutMs;
  while (!probe()) {
    if (performance.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(intervalMs);
  }
}
