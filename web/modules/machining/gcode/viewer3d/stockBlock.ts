// Where the stock block sits and how far the camera stands back, from the path's extent (mm).
// Scene axes: G-code (x, y, z) is the scene point (x, z, −y); machine Z is the vertical.
import { isWithinReach } from './sceneReach';

export interface PathExtent {
  min: [number, number, number];
  max: [number, number, number];
}

export interface StockBlock {
  /** Scene x, z and y sizes: width along X, depth along Y, height along Z (mm). */
  width: number;
  depth: number;
  height: number;
  /** Scene point of the block's centre; its top face lies at machine Z 0. */
  center: [number, number, number];
  /** Centre of the top face: what the camera looks at. */
  target: [number, number, number];
}

/**
 * Smallest and largest X, Y, Z over every start and end point within the scene's reach; null
 * without such a point.
 */
export function pathExtent(points: Float64Array, count: number): PathExtent | null {
  const min: [number, number, number] = [Infinity, Infinity, Infinity];
  const max: [number, number, number] = [-Infinity, -Infinity, -Infinity];
  const length = count * 6;
  let found = false;
  for (let i = 0; i < length; i += 3) {
    if (!isWithinReach(points[i], points[i + 1], points[i + 2])) continue;
    found = true;
    for (let axis = 0; axis < 3; axis++) {
      const value = points[i + axis];
      if (value < min[axis]) min[axis] = value;
      if (value > max[axis]) max[axis] = value;
    }
  }
  return found ? { min, max } : null;
}

export function stockBlock({ min, max }: PathExtent): StockBlock {
  const width = Math.max(max[0] - min[0], 30) + 16;
  const depth = Math.max(max[1] - min[1], 30) + 16;
  const height = Math.max(Math.abs(min[2]) + 10, 20);
  const midX = (min[0] + max[0]) / 2;
  const midY = (min[1] + max[1]) / 2;
  return { width, depth, height, center: [midX, -height / 2, -midY], target: [midX, 0, -midY] };
}

/** Camera distance that shows the whole block: 1.5 × its largest side, within 70 … 220. */
export function refitRadius(block: Pick<StockBlock, 'width' | 'depth' | 'height'>): number {
  const side = Math.max(block.width, block.depth, block.height);
  return Math.min(220, Math.max(70, 1.5 * side));
}
