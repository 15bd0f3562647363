// Which lines of a long pending path still change the picture. A pending line is drawn at 25 %
// opacity, so after `saturation` lines over one pixel a further one changes it by less than
// 0.75^24 of the colour step (nothing visible). Walking the lines from the last drawn to the
// first, a line is kept while one of its pixels has been covered fewer times than that: every
// pixel keeps all its lines or at least its last `saturation` ones, which are the ones blending
// shows. Because the walk starts at the end, the kept lines of any tail of the path (the pending
// part at any playback step) are what thinning that tail alone would keep.
// Under software GL a million lines across the view took seconds a frame; the pixels they cover
// saturate after a few tens of thousands.

/** Lines over one pixel after which another one changes it by less than a colour step. */
export const saturation = 24;

// Square cells of 8 px and blocks of 8 × 8 cells: a walk skips a cell (block) whose pixels
// (cells) are all saturated.
const cellShift = 3;
const blockShift = 6;
const fullCount = 64;

export interface DrawingSize {
  width: number;
  height: number;
}

/**
 * Line slots of `positions` (x, y, z of both ends per slot) that change the picture drawn through
 * `viewProjection` (column-major 4 × 4) into a drawing buffer of `size` device pixels, in
 * ascending order. A line that reaches behind the camera or past a clip plane is always kept.
 */
export function thinToScreen(
  positions: Float32Array,
  slotCount: number,
  viewProjection: ArrayLike<number>,
  size: DrawingSize,
): Uint32Array {
  const { width, height } = size;
  const across = (shift: number) => (width + (1 << shift) - 1) >> shift;
  const down = (shift: number) => (height + (1 << shift) - 1) >> shift;
  const grid: CoverageGrid = {
    width,
    height,
    coverage: new Uint8Array(width * height),
    cellsAcross: across(cellShift),
    saturatedInCell: new Uint8Array(across(cellShift) * down(cellShift)),
    blocksAcross: across(blockShift),
    saturatedInBlock: new Uint8Array(across(blockShift) * down(blockShift)),
  };
  const e = viewProjection;
  const kept = new Uint32Array(slotCount);
  let keptCount = 0;
  for (let slot = slotCount - 1; slot >= 0; slot--) {
    const p = slot * 6;
    const x0 = positions[p];
    const y0 = positions[p + 1];
    const z0 = positions[p + 2];
    const x1 = positions[p + 3];
    const y1 = positions[p + 4];
    const z1 = positions[p + 5];
    // A line of no length draws nothing.
    if (x0 === x1 && y0 === y1 && z0 === z1) continue;
    const w0 = e[3] * x0 + e[7] * y0 + e[11] * z0 + e[15];
    const w1 = e[3] * x1 + e[7] * y1 + e[11] * z1 + e[15];
    const depth0 = e[2] * x0 + e[6] * y0 + e[10] * z0 + e[14];
    const depth1 = e[2] * x1 + e[6] * y1 + e[10] * z1 + e[14];
    let keep = !(w0 > 0 && w1 > 0 && Math.abs(depth0) <= w0 && Math.abs(depth1) <= w1);
    if (!keep) {
      const ax = ((e[0] * x0 + e[4] * y0 + e[8] * z0 + e[12]) / w0 + 1) * 0.5 * width;
      const ay = ((e[1] * x0 + e[5] * y0 + e[9] * z0 + e[13]) / w0 + 1) * 0.5 * height;
      const bx = ((e[0] * x1 + e[4] * y1 + e[8] * z1 + e[12]) / w1 + 1) * 0.5 * width;
      const by = ((e[1] * x1 + e[5] * y1 + e[9] * z1 + e[13]) / w1 + 1) * 0.5 * height;
      keep =
        Math.abs(bx - ax) >= Math.abs(by - ay) ? walk(grid, ax, ay, bx, by, true) : walk(grid, ay, ax, by, bx, false);
    }
    if (keep) kept[keptCount++] = slot;
  }
  return kept.subarray(0, keptCount).reverse();
}

interface CoverageGrid {
  width: number;
  height: number;
  /** Lines counted over each pixel, up to saturation. */
  coverage: Uint8Array;
  cellsAcross: number;
  /** Saturated pixels of each cell. */
  saturatedInCell: Uint8Array;
  blocksAcross: number;
  /** Saturated cells of each block. */
  saturatedInBlock: Uint8Array;
}

/**
 * The last column u before the line (v = v0 + (u + 0.5 − u0) × slope, perSlope = 1 / slope)
 * leaves the square of 2^shift px holding (u, v); one early for rounding.
 */
function lastColumnInSquare(u: number, v: number, shift: number, u0: number, v0: number, perSlope: number): number {
  const end = (((u >> shift) + 1) << shift) - 1;
  if (perSlope === 0) return end;
  const vEdge = perSlope > 0 ? ((v >> shift) + 1) << shift : (v >> shift) << shift;
  const crossing = Math.floor(u0 + (vEdge - v0) * perSlope - 0.5) - 1;
  return crossing >= end ? end : crossing > u ? crossing : u;
}

/**
 * Counts the line from (a, b) to (c, d) over the grid, with u the major axis (x when xMajor) and
 * v the minor: one pixel per column of u, at the row the line crosses the column's centre in, as
 * GL rasterises a one-pixel line; a line within one column covers the pixel of its middle. True
 * when one of its pixels was below saturation.
 */
function walk(grid: CoverageGrid, a: number, b: number, c: number, d: number, xMajor: boolean): boolean {
  const { width, coverage, cellsAcross, saturatedInCell, blocksAcross, saturatedInBlock } = grid;
  const u0 = a <= c ? a : c;
  const v0 = a <= c ? b : d;
  const u1 = a <= c ? c : a;
  const v1 = a <= c ? d : b;
  const uSize = xMajor ? grid.width : grid.height;
  const vSize = xMajor ? grid.height : grid.width;
  const slope = u1 > u0 ? (v1 - v0) / (u1 - u0) : 0;
  // Zero for a line along the major axis, which never leaves its row of squares.
  const perSlope = slope !== 0 ? 1 / slope : 0;
  let first = Math.ceil(u0 - 0.5);
  let last = Math.ceil(u1 - 0.5) - 1;
  if (last < first) first = last = Math.floor((u0 + u1) / 2);
  if (first < 0) first = 0;
  if (last > uSize - 1) last = uSize - 1;
  if (slope !== 0) {
    // Only the columns where the line is within the rows of the grid, a column wider for rounding.
    const atStart = u0 + (0 - v0) * perSlope - 0.5;
    const atEnd = u0 + (vSize - v0) * perSlope - 0.5;
    const from = Math.floor(Math.min(atStart, atEnd)) - 1;
    const to = Math.ceil(Math.max(atStart, atEnd)) + 1;
    if (from > first) first = from;
    if (to < last) last = to;
  }
  let changed = false;
  for (let u = first; u <= last; u++) {
    const v = Math.floor(v0 + (u + 0.5 - u0) * slope);
    if (v < 0 || v >= vSize) continue;
    const x = xMajor ? u : v;
    const y = xMajor ? v : u;
    const block = (y >> blockShift) * blocksAcross + (x >> blockShift);
    if (saturatedInBlock[block] === fullCount) {
      u = lastColumnInSquare(u, v, blockShift, u0, v0, perSlope);
      continue;
    }
    const cell = (y >> cellShift) * cellsAcross + (x >> cellShift);
    if (saturatedInCell[cell] === fullCount) {
      u = lastColumnInSquare(u, v, cellShift, u0, v0, perSlope);
      continue;
    }
    const at = y * width + x;
    const count = coverage[at];
    if (count >= saturation) continue;
    coverage[at] = count + 1;
    if (count + 1 === saturation && ++saturatedInCell[cell] === fullCount) saturatedInBlock[block] += 1;
    changed = true;
  }
  return changed;
}
