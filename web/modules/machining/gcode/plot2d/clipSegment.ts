// Cuts a line to a rectangle (Liang–Barsky), so that a coordinate far beyond the plot never
// reaches the rasteriser: such a line costs as little as any other. Half differences keep a span
// such as −1.7e308 … 1.7e308 finite, and a cut end lies exactly on the edge that cut it.
import type { ClipRect } from './plotLayout';

const inside = (x: number, y: number, { left, right, top, bottom }: ClipRect) =>
  x >= left && x <= right && y >= top && y <= bottom;

/**
 * clipSegment written into out[at … at + 3]; false (and nothing written) when no part is inside.
 * A line wholly inside, the usual case, makes no array.
 */
export function clipSegmentInto(
  x1: number,
  y1: number,
  x2: number,
  y2: number,
  rect: ClipRect,
  out: Float64Array,
  at: number,
): boolean {
  if (inside(x1, y1, rect) && inside(x2, y2, rect)) {
    out[at] = x1;
    out[at + 1] = y1;
    out[at + 2] = x2;
    out[at + 3] = y2;
    return true;
  }
  const line = clipSegment(x1, y1, x2, y2, rect);
  if (!line) return false;
  out.set(line, at);
  return true;
}

/** The part of (x1, y1)–(x2, y2) inside the rectangle; null when none is or a coordinate is not finite. */
export function clipSegment(
  x1: number,
  y1: number,
  x2: number,
  y2: number,
  rect: ClipRect,
): [number, number, number, number] | null {
  if (!(Number.isFinite(x1) && Number.isFinite(y1) && Number.isFinite(x2) && Number.isFinite(y2))) return null;
  const hx = x2 / 2 - x1 / 2;
  const hy = y2 / 2 - y1 / 2;
  const { left, right, top, bottom } = rect;
  // Per edge: direction, room, and the edge as [axis, value] (axis 0 = x).
  const edges: Array<[number, number, 0 | 1, number]> = [
    [-hx, (x1 - left) / 2, 0, left],
    [hx, (right - x1) / 2, 0, right],
    [-hy, (y1 - top) / 2, 1, top],
    [hy, (bottom - y1) / 2, 1, bottom],
  ];
  let t0 = 0;
  let t1 = 1;
  let entry: (typeof edges)[number] | null = null;
  let exit: (typeof edges)[number] | null = null;
  for (const edge of edges) {
    const [p, q] = edge;
    if (p === 0) {
      if (q < 0) return null;
      continue;
    }
    const t = q / p;
    if (p < 0) {
      if (t > t1) return null;
      if (t > t0) [t0, entry] = [t, edge];
    } else {
      if (t < t0) return null;
      if (t < t1) [t1, exit] = [t, edge];
    }
  }
  // start + t·(end − start) in steps that stay inside the float range, held inside the rectangle.
  const along = (t: number, edge: (typeof edges)[number] | null): [number, number] => {
    if (!edge) return t === 0 ? [x1, y1] : [x2, y2];
    const x = Math.min(right, Math.max(left, x1 + t * hx + t * hx));
    const y = Math.min(bottom, Math.max(top, y1 + t * hy + t * hy));
    return edge[2] === 0 ? [edge[3], y] : [x, edge[3]];
  };
  return [...along(t0, entry), ...along(t1, exit)];
}
