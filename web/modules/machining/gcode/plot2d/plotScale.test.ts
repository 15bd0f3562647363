import { describe, expect, it } from 'vitest';
import { plotScale } from './plotScale';

describe('plotScale', () => {
  it('puts the origin at (230, 140) with the default limits and the sample rectangle at (294, 107)', () => {
    const scale = plotScale([-250, 250], [-200, 200]);
    expect([scale.px(0), scale.py(0)]).toEqual([230, 140]);
    expect([scale.px(80), scale.py(60)]).toEqual([294, 107]);
    expect([scale.px(-250), scale.py(200), scale.px(250), scale.py(-200)]).toEqual([30, 30, 430, 250]);
  });

  it.each([
    ['equal', [5, 5], [7, 7]],
    ['reversed', [100, -100], [50, -50]],
    ['overflowing width', [-1e308, 1e308], [-1.7e308, 1.7e308]],
  ] as const)('draws a %s pair with the axis default, never NaN', (_case, x, y) => {
    const scale = plotScale([...x], [...y]);
    expect([scale.xMin, scale.xMax, scale.yMin, scale.yMax]).toEqual([-250, 250, -200, 200]);
    expect([scale.px(0), scale.py(0)]).toEqual([230, 140]);
  });

  it('scales X and Y separately and keeps a zero-based range', () => {
    const scale = plotScale([0, 500], [-200, 200]);
    expect(scale.px(0)).toBe(30);
    expect(scale.px(500)).toBe(430);
    expect(scale.px(-100)).toBe(-50);
  });
});
