import { beforeAll, describe, expect, it } from 'vitest';
import { analyzeCapability, engineReady } from '../../../engine';
import { buildHistogram } from './histogram';
import { defaultSpcMeasurements } from './spcDefaults';

beforeAll(() => engineReady);

const defaults = defaultSpcMeasurements.map(Number);
const capabilityOf = (data: number[]) => analyzeCapability({ data, nominal: 30, usl: 30.021, lsl: 29.98 });

/** The bars read as stepped columns: the bar heights with neighbouring repeats merged. */
function columnHeights(bars: (number | null)[]): (number | null)[] {
  return bars.filter((bar, i) => i === 0 || bar !== bars[i - 1]);
}

describe('buildHistogram', () => {
  it('spreads the default data over 60 points with a fifth of the tolerance beyond each limit', () => {
    const points = buildHistogram(defaults, capabilityOf(defaults));
    expect(points).toHaveLength(60);
    expect(points[0].x).toBe(29.9718);
    expect(points[59].x).toBe(30.0292);
    expect(points.filter((p) => p.histogram !== null)).toHaveLength(23);
    // Bins 7 to 13 hold 2, 3, 4, 6, 7, 2, 1 of the 25 values; the other eleven are empty.
    expect(columnHeights(points.map((p) => p.histogram))).toEqual([null, 2, 3, 4, 6, 7, 2, 1, null]);
  });

  it('scales the curve so its top is 95 % of the tallest bar', () => {
    const points = buildHistogram(defaults, capabilityOf(defaults));
    const top = Math.max(...points.map((p) => p.normalCurve));
    expect(top).toBeLessThanOrEqual(6.65);
    expect(top).toBeGreaterThan(6.5);
  });

  it('widens the range to hold a value far outside the limits and puts the maximum in the last bin', () => {
    const data = [...defaults, 30.2];
    const points = buildHistogram(data, capabilityOf(data));
    expect(points[59].x).toBe(30.2);
    expect(points[59].histogram).toBe(1);
  });
});
