// How far from the work zero the 3D scene draws (mm). Coordinates beyond it (a mistyped X1e30, or
// one past the float range) would reach the GPU as huge or infinite vertices, which software GL
// rasterises slowly or not at all; the camera never sees that far (far plane 3000 mm). Lines are
// cut at this cube, and points beyond it leave the extent that places the block and the camera.
export const sceneReachMm = 100_000;

const within = (value: number) => value >= -sceneReachMm && value <= sceneReachMm;

export const isWithinReach = (x: number, y: number, z: number): boolean => within(x) && within(y) && within(z);

/**
 * The part of the line points[at … at + 5] (x1, y1, z1, x2, y2, z2) inside the cube, written into
 * `out`; false when none of it is inside or a coordinate is not finite.
 */
export function clipToReach(points: ArrayLike<number>, at: number, out: Float64Array): boolean {
  let inside = true;
  for (let k = 0; k < 6; k++) {
    out[k] = points[at + k];
    if (!within(out[k])) inside = false;
  }
  if (inside) return true;
  const line = out.slice();
  for (let k = 0; k < 6; k++) if (!Number.isFinite(line[k])) return false;
  // Half differences, so that −1e308 … 1e308 does not overflow.
  const half = [0, 1, 2].map((axis) => line[axis + 3] / 2 - line[axis] / 2);
  let t0 = 0;
  let t1 = 1;
  // The face that cut each end, as axis and value: that coordinate is then exact.
  let entry: [number, number] | null = null;
  let exit: [number, number] | null = null;
  for (let axis = 0; axis < 3; axis++) {
    for (const side of [-1, 1]) {
      const p = side * half[axis];
      const q = (sceneReachMm - side * line[axis]) / 2;
      if (p === 0) {
        if (q < 0) return false;
        continue;
      }
      const t = q / p;
      if (p < 0 && t > t0) [t0, entry] = [t, [axis, side * sceneReachMm]];
      if (p > 0 && t < t1) [t1, exit] = [t, [axis, side * sceneReachMm]];
    }
  }
  if (t0 > t1) return false;
  const clamp = (value: number) => Math.min(sceneReachMm, Math.max(-sceneReachMm, value));
  for (let axis = 0; axis < 3; axis++) {
    const start = line[axis];
    if (entry) out[axis] = entry[0] === axis ? entry[1] : clamp(start + t0 * half[axis] + t0 * half[axis]);
    if (exit) out[axis + 3] = exit[0] === axis ? exit[1] : clamp(start + t1 * half[axis] + t1 * half[axis]);
  }
  return true;
}
