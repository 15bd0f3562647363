import { describe, expect, it } from 'vitest';
import type { CapabilityResult, ControlChartPoint } from '../../../../engine';
import { trendAxis } from './trendAxis';

interface Sample {
  usl: number;
  lsl: number;
  mean: number;
  ucl: number;
  lcl: number;
  values: number[];
}

function axisOf({ usl, lsl, mean, ucl, lcl, values }: Sample) {
  const capability = { usl, lsl, mean } as CapabilityResult;
  const points = values.map((value, i): ControlChartPoint => ({
    index: i + 1,
    value,
    cl: mean,
    ucl,
    lcl,
    usl,
    lsl,
    isOutlier: false,
    isWarning: false,
  }));
  return trendAxis(points, capability);
}

const samples: [string, Sample][] = [
  // Ø25 g6: the chart library's own range put "24.980" half a micrometre below the LSL line.
  [
    'Ø25 g6 shaft',
    { usl: 24.993, lsl: 24.98, mean: 24.9866, ucl: 24.9917, lcl: 24.9815, values: [24.9826, 24.9912, 24.9866] },
  ],
  ['default sample', { usl: 30.021, lsl: 29.98, mean: 30.00488, ucl: 30.0195, lcl: 29.9903, values: [29.995, 30.014] }],
  ['value far beyond a limit', { usl: 10.05, lsl: 9.95, mean: 10.02, ucl: 10.2, lcl: 9.84, values: [10.31, 9.99] }],
  ['tolerance of 2 µm', { usl: 5.001, lsl: 4.999, mean: 5.0001, ucl: 5.0008, lcl: 4.9994, values: [5.0003] }],
];

describe('trendAxis', () => {
  it.each(samples)('%s: even round ticks, each label its exact value, the range holding everything', (_, sample) => {
    const axis = axisOf(sample)!;
    const { ticks, domain, decimals } = axis;
    const step = ticks[1] - ticks[0];
    const mantissa = Number((step / 10 ** Math.floor(Math.log10(step) + 1e-9)).toPrecision(6));
    expect([1, 2, 5]).toContain(mantissa);
    ticks.forEach((tick, k) => {
      expect(tick).toBeCloseTo(ticks[0] + k * step, 12);
      expect(Number(tick.toFixed(decimals))).toBe(tick);
    });
    expect(domain).toEqual([ticks[0], ticks.at(-1)]);
    for (const height of [sample.usl, sample.lsl, sample.mean, sample.ucl, sample.lcl, ...sample.values]) {
      expect(height).toBeGreaterThan(domain[0]);
      expect(height).toBeLessThan(domain[1]);
    }
  });

  it('labels the g6 shaft in steps of 2 µm with the LSL on a tick', () => {
    const axis = axisOf(samples[0][1])!;
    expect(axis.ticks.map((tick) => tick.toFixed(axis.decimals))).toContain('24.980');
    expect(axis.decimals).toBe(3);
    expect(axis.ticks[1] - axis.ticks[0]).toBeCloseTo(0.002, 12);
  });

  it('writes a step below 1 µm with the decimals it needs', () => {
    expect(axisOf(samples[3][1])!.decimals).toBe(4);
  });

  it('gives no axis before the first analysis', () => {
    expect(trendAxis([], null)).toBeNull();
  });
});
