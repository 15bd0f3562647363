import { describe, expect, it } from 'vitest';
import { monotoneLine, niceCeiling, niceTicks } from './chartGeometry';

describe('niceTicks and niceCeiling', () => {
  it.each([
    [-0.15, 0.45, [-0.1, 0, 0.1, 0.2, 0.3, 0.4]],
    [-0.03, 0.09, [-0.02, 0, 0.02, 0.04, 0.06, 0.08]],
    [0, 4, [0, 1, 2, 3, 4]],
    [0, 160, [0, 50, 100, 150]],
  ])('ticks of [%s, %s]', (min, max, ticks) => {
    niceTicks(min, max).forEach((tick, i) => expect(tick).toBeCloseTo(ticks[i], 12));
    expect(niceTicks(min, max)).toHaveLength(ticks.length);
  });

  it('puts the axis top at or above the highest point', () => {
    expect(niceCeiling(3.523)).toBe(4);
    expect(niceCeiling(156.25)).toBe(200);
    expect(niceCeiling(0)).toBe(1);
  });
});

describe('monotoneLine', () => {
  it('never overshoots a flat stretch: control points stay inside the neighbouring values', () => {
    const points = [
      [0, 10],
      [1, 0],
      [2, 0],
      [3, 0],
      [4, 10],
    ] as const;
    const numbers = monotoneLine(points).slice(1).split(/[C,]/).map(Number);
    const ys = numbers.filter((_, i) => i % 2 === 1);
    expect(Math.min(...ys)).toBeGreaterThanOrEqual(0);
    expect(Math.max(...ys)).toBeLessThanOrEqual(10);
  });

  it('is a straight segment for two points', () => {
    expect(
      monotoneLine([
        [0, 0],
        [3, 3],
      ]),
    ).toBe('M0,0C1,1,2,2,3,3');
  });
});
