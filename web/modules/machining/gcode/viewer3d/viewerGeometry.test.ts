import { describe, expect, it } from 'vitest';
import { cameraPosition, dragOrbit, initialOrbit, presetOrbit, wheelOrbit } from './orbitCamera';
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

describe('orbit camera', () => {
  it('places the camera on its sphere around the target', () => {
    const [x, y, z] = cameraPosition({ ...initialOrbit(), radius: 100, theta: 0, phi: Math.PI / 2, target: [1, 2, 3] });
    expect([x, y, z].map((v) => Number(v.toFixed(9)))).toEqual([1, 2, 103]);
  });

  it('limits the drag angle and the wheel distance', () => {
    const start = initialOrbit();
    expect(dragOrbit(start, 0, 10_000).phi).toBe(0.05);
    expect(dragOrbit(start, 0, -10_000).phi).toBe(Math.PI - 0.05);
    expect(dragOrbit(start, 100, 0).theta).toBeCloseTo(Math.PI / 4 - 1);
    expect(wheelOrbit(start, 1e6).radius).toBe(800);
    expect(wheelOrbit(start, -1e6).radius).toBe(20);
    expect(wheelOrbit(start, 100).movedByUser).toBe(true);
  });

  it('moves the camera with the presets and lets "focus" refit again', () => {
    const moved = wheelOrbit(initialOrbit(), 200);
    expect(presetOrbit(moved, 'top')).toMatchObject({ theta: 0, phi: 0.05, radius: moved.radius, movedByUser: true });
    expect(presetOrbit(moved, 'front')).toMatchObject({ theta: 0, phi: Math.PI / 2, radius: moved.radius });
    expect(presetOrbit(moved, 'focus')).toMatchObject({ radius: 120, movedByUser: false });
  });
});
