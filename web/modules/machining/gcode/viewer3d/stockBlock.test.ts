import { describe, expect, it } from 'vitest';
import { pathExtent, refitRadius, stockBlock } from './stockBlock';

const extentOf = (...segments: number[][]) => pathExtent(new Float64Array(segments.flat()), segments.length)!;

describe('stock block and refit', () => {
  it.each([
    // the single-tool sample's rectangle: X 0…80, Y 0…60, Z −3…25
    ['rectangle', extentOf([0, 0, 25, 80, 60, -3]), [96, 76, 20], [40, -10, -30], [40, 0, -30], 144],
    ['multi-tool extent', extentOf([-50, -40, 25, 50, 40, -4]), [116, 96, 20], [0, -10, -0], [0, 0, -0], 174],
    ['one 5 mm move', extentOf([0, 0, 0, 5, 0, 0]), [46, 46, 20], [2.5, -10, -0], [2.5, 0, -0], 70],
    ['200 mm in X', extentOf([0, 0, 0, 200, 0, 0]), [216, 46, 20], [100, -10, -0], [100, 0, -0], 220],
    ['down to Z −50', extentOf([0, 0, 0, 0, 0, -50]), [46, 46, 60], [0, -30, -0], [0, 0, -0], 90],
  ])('%s', (_case, extent, [width, depth, height], center, target, radius) => {
    const block = stockBlock(extent);
    expect([block.width, block.depth, block.height]).toEqual([width, depth, height]);
    expect(block.center).toEqual(center);
    expect(block.target).toEqual(target);
    expect(refitRadius(block)).toBe(radius);
  });

  it('gives no extent without segments', () => {
    expect(pathExtent(new Float64Array(), 0)).toBeNull();
  });
});
