import { describe, expect, it } from 'vitest';
import { makeReading } from './caliperReading';
import { displayFigures, listFigures } from './deskFigures';

const limits = { nominal: 30, usl: 30.021, lsl: 29.98 };

describe('displayFigures', () => {
  it.each([
    [null, 'in_tolerance', 50],
    [30.0005, 'in_tolerance', 50],
    [30.02, 'near_edge', (0.04 / 0.041) * 100],
    [30.03, 'out_of_tolerance', 100],
    [29.9, 'out_of_tolerance', 0],
  ] as const)('current %s is %s at %s %%', (current, state, gauge) => {
    const figures = displayFigures(current, limits);
    expect(figures.state).toBe(state);
    expect(figures.gaugePercent).toBeCloseTo(gauge, 9);
  });

  it('guards the gauge against a zero tolerance', () => {
    expect(displayFigures(30.0005, { nominal: 30, usl: 30, lsl: 30 }).gaugePercent).toBeCloseTo(50, 6);
  });
});

describe('listFigures', () => {
  it('counts a warning as accepted and a nok as rejected', () => {
    const readings = [30.0, 30.02, 30.03, 29.99].map((v, i) => makeReading(i + 1, v, limits, '10:00:00'));
    const figures = listFigures(readings, 30);
    expect(figures).toMatchObject({ count: 4, accepted: 3, rejected: 1, yieldPercent: 75, minMm: 29.99, maxMm: 30.03 });
    expect(figures.meanMm).toBeCloseTo(30.01, 12);
  });

  it('gives 100 % yield, zero min and max and the nominal as mean for an empty list', () => {
    expect(listFigures([], 30)).toEqual({
      count: 0,
      accepted: 0,
      rejected: 0,
      yieldPercent: 100,
      minMm: 0,
      maxMm: 0,
      meanMm: 30,
    });
  });
});
