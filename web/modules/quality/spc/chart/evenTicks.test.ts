import { describe, expect, it } from 'vitest';
import { evenTicks } from './evenTicks';

describe('evenTicks', () => {
  it.each([
    // The default SPC histogram spans 29.9718 to 30.0292.
    [29.9718, 30.0292, [29.98, 29.99, 30, 30.01, 30.02]],
    [0, 1, [0, 0.2, 0.4, 0.6, 0.8, 1]],
    [-0.013, 0.012, [-0.01, -0.005, 0, 0.005, 0.01]],
    [12.4, 87, [20, 40, 60, 80]],
  ])('puts the ticks of %s to %s at one step', (lo, hi, expected) => {
    expect(evenTicks(lo, hi)).toEqual(expected);
  });

  it('gives equal steps inside the range for many ranges', () => {
    for (let i = 1; i < 200; i++) {
      const lo = 30 - i * 0.00137;
      const hi = 30 + i * 0.00291;
      const ticks = evenTicks(lo, hi);
      expect(ticks.length).toBeGreaterThanOrEqual(2);
      expect(ticks.length).toBeLessThanOrEqual(10);
      expect(ticks[0]).toBeGreaterThanOrEqual(lo - 1e-12);
      expect(ticks.at(-1)!).toBeLessThanOrEqual(hi + 1e-12);
      const step = ticks[1] - ticks[0];
      for (let k = 2; k < ticks.length; k++) expect(ticks[k] - ticks[k - 1]).toBeCloseTo(step, 9);
    }
  });

  it('gives no ticks for an empty or non-finite range', () => {
    expect(evenTicks(1, 1)).toEqual([]);
    expect(evenTicks(0, Number.POSITIVE_INFINITY)).toEqual([]);
  });
});
