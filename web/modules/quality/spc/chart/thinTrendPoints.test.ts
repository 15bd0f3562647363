import { describe, expect, it } from 'vitest';
import { controlChartPoints, type ControlChartPoint, type ControlChartResult } from '../../../../engine';
import { thinTrendPoints } from './thinTrendPoints';

function point(index: number, value: number, flags: Partial<ControlChartPoint> = {}): ControlChartPoint {
  return {
    index,
    value,
    cl: 30,
    ucl: 30.02,
    lcl: 29.98,
    usl: 30.021,
    lsl: 29.98,
    isOutlier: false,
    isWarning: false,
    ...flags,
  };
}

// A chart made here, read over its records.
const reader = (points: ControlChartPoint[]) => controlChartPoints({ points } as ControlChartResult);

describe('thinTrendPoints', () => {
  it('keeps every point up to the threshold', () => {
    const points = Array.from({ length: 2000 }, (_, i) => point(i + 1, 30 + (i % 7) / 1000));
    expect(thinTrendPoints(reader(points), 100)).toHaveLength(2000);
  });

  it('keeps per column the lowest and highest point and every red or yellow one, in order', () => {
    const points = Array.from({ length: 10_000 }, (_, i) => point(i + 1, 30 + (i % 10) / 10_000));
    points[4321] = point(4322, 30.03, { isOutlier: true, isWarning: true });
    points[4322] = point(4323, 30.0001, { isWarning: true });
    points[9999] = point(10_000, 29.9, { isOutlier: true });
    const kept = thinTrendPoints(reader(points), 100);
    expect(kept.length).toBeLessThanOrEqual(100 * 2 + 3);
    expect(kept.filter((p) => p.isOutlier || p.isWarning).map((p) => p.index)).toEqual([4322, 4323, 10_000]);
    const indices = kept.map((p) => p.index);
    expect(indices).toEqual([...indices].sort((a, b) => a - b));
    // Column 0 holds parts 1–100: its lowest value is at part 1, its highest at part 10.
    expect(indices.slice(0, 2)).toEqual([1, 10]);
  });
});
