import { describe, expect, it } from 'vitest';
import { evenTicks } from '../../spc/chart/evenTicks';
import { heightTicks, labelTicks, monotoneLine } from './chartGeometry';

describe('heightTicks', () => {
  it.each([
    // The defaults: the profile peaks at 3.523 µm.
    [3.523, [0, 1, 2, 3, 4]],
    // Radius 1.2 at feed 0.05.
    [0.2604, [0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3]],
    // Feed 0.5 over radius 0.2: the circle rises to about 192 µm.
    [192.3, [0, 50, 100, 150, 200]],
    [0, [0, 0.2, 0.4, 0.6, 0.8, 1]],
  ])('tops the axis of a profile peaking at %s µm at a tick', (max, ticks) => {
    expect(heightTicks(max)).toEqual(ticks);
  });
});

describe('labelTicks', () => {
  it.each([
    [-0.15, 0.45, 2, 'mm', ['-0.10mm', '0.00mm', '0.10mm', '0.20mm', '0.30mm', '0.40mm']],
    [-0.03, 0.09, 2, 'mm', ['-0.02mm', '0.00mm', '0.02mm', '0.04mm', '0.06mm', '0.08mm']],
    // Feed 0.0005 is computed as 0.001: four feed marks span 0.004 mm.
    [-0.001, 0.003, 2, 'mm', ['-0.001mm', '0.000mm', '0.001mm', '0.002mm', '0.003mm']],
    [0, 4, 1, 'µm', ['0.0µm', '1.0µm', '2.0µm', '3.0µm', '4.0µm']],
    [0, 0.2, 1, 'µm', ['0.00µm', '0.05µm', '0.10µm', '0.15µm', '0.20µm']],
    [0, 0.00016, 1, 'µm', ['0.00000µm', '0.00005µm', '0.00010µm', '0.00015µm']],
  ])('labels the ticks of [%s, %s] with at least %s decimals', (min, max, decimals, unit, labels) => {
    expect(labelTicks(evenTicks(min, max), decimals, unit).map((tick) => tick.label)).toEqual(labels);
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
