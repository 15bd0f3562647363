import { beforeAll, describe, expect, it } from 'vitest';
import { analyzeCapability, analyzeControlChart, controlChartPoints, engineReady } from '../index';

beforeAll(() => engineReady);

describe('control chart points', () => {
  it('reads the same values, flags and records without building them all', () => {
    // 30.03 lies beyond the upper limit; 29.99 more than 2·s below the mean.
    const values = [30.0001, 30.002, 30.004, 30.03, 30.001, 29.99, 30.003, 30.00049];
    const capability = analyzeCapability({ data: values, nominal: 30, usl: 30.021, lsl: 29.98 });
    const chart = analyzeControlChart(values, capability);
    const reader = controlChartPoints(chart);
    expect(reader.count).toBe(values.length);
    const read = Array.from({ length: reader.count }, (_, i) => ({
      ...reader.pointAt(i),
      value: reader.valueAt(i),
      isOutlier: reader.isOutlierAt(i),
      isWarning: reader.isWarningAt(i),
    }));
    expect(read).toEqual(chart.points);
    expect(chart.points).toBe(chart.points);
    expect(chart.points.map((p) => p.value)).toEqual([30.0001, 30.002, 30.004, 30.03, 30.001, 29.99, 30.003, 30.0005]);
    expect(chart.points.map((p) => [p.isOutlier, p.isWarning])).toContainEqual([true, true]);
    expect(chart.points[3]).toMatchObject({ index: 4, isOutlier: true, usl: 30.021 });
  });
});
