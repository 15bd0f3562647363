import { describe, expect, it } from 'vitest';
import { clipToReach, sceneReachMm } from './sceneReach';
import { pathExtent } from './stockBlock';

const R = sceneReachMm;
const clip = (...line: number[]) => {
  const out = new Float64Array(6);
  return clipToReach(line, 0, out) ? [...out] : null;
};

describe('the scene reach', () => {
  it.each([
    ['a line inside, unchanged', [1, 2, 3, 4, 5, 6], [1, 2, 3, 4, 5, 6]],
    ['a line out along X, cut at the cube', [0, 0, 0, 1e30, 0, 0], [0, 0, 0, R, 0, 0]],
    ['a line through the cube from far on both sides', [-1e300, 5, 0, 1e300, 5, 0], [-R, 5, 0, R, 5, 0]],
    ['a diagonal leaving through Y', [0, 0, 0, R, 2 * R, 0], [0, 0, 0, R / 2, R, 0]],
  ])('keeps %s', (_, line, expected) => {
    expect(clip(...line)).toEqual(expected);
  });

  it.each([
    ['an infinite end', [0, 0, 0, Infinity, 0, 0]],
    ['minus to plus infinity', [-Infinity, 0, 0, Infinity, 0, 0]],
    ['a NaN', [0, NaN, 0, 1, 1, 1]],
    ['a line wholly beyond the cube', [2 * R, 0, 0, 3 * R, 0, 0]],
  ])('draws nothing of %s', (_, line) => {
    expect(clip(...line)).toBeNull();
  });

  it('leaves points beyond reach out of the extent, and gives none when no point is in reach', () => {
    // G00 X∞, G00 X−∞, G01 X5 Y5: only the origin and (5, 5, 0) place the block.
    const points = new Float64Array([
      0,
      0,
      0,
      Infinity,
      0,
      0,
      Infinity,
      0,
      0,
      -Infinity,
      0,
      0,
      -Infinity,
      0,
      0,
      5,
      5,
      0,
    ]);
    expect(pathExtent(points, 3)).toEqual({ min: [0, 0, 0], max: [5, 5, 0] });
    expect(pathExtent(new Float64Array([1e30, 0, 0, Infinity, 0, 0]), 1)).toBeNull();
  });
});
