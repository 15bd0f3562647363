// Which pixels of the 2D plot a change of a few segments can touch, and what must be drawn again
// there. The old and the new lines of the changed segments are covered by small device-pixel
// rectangles along their length (a long diagonal line is a chain of small boxes, not one big
// one); in each, every segment of the new picture that reaches it is drawn again, in the order,
// styles, stroke calls and joins of a paint of the whole picture. When the change moves segments
// between stroke calls or styles, or its rectangles would cover much of the plot or draw more
// lines than the whole picture has, the answer is null: the whole plot is painted instead.
import { strokeWidth } from './paintPlot';
import { isShown, type PlotPlan, type StyleRuns } from './plotPlan';

/** The canvas in device pixels, and where the view box lies on it. */
export interface DeviceFrame {
  width: number;
  height: number;
  /** Device px per view-box unit, and the view box's origin in device px. */
  pixelsPerUnit: number;
  offsetX: number;
  offsetY: number;
}

/**
 * Device-pixel rectangle [left, right) × [top, bottom), and the segments to draw in it, ascending;
 * the rectangles of one repaint do not overlap.
 */
export interface RepaintRect {
  left: number;
  top: number;
  right: number;
  bottom: number;
  segments: Uint32Array;
}

export interface SegmentChange {
  first: number;
  oldEnd: number;
  newEnd: number;
}

/** Device px of the tiles that rectangles are rounded out to. */
const tilePx = 16;
/** Device px of a rectangle's side along a changed line. */
const pieceLengthPx = 24;
/** Beyond these the whole plot is painted: it costs little more. */
const maxRects = 400;
const maxAreaShare = 0.3;
/** SVG's miter limit, which the plot's canvas uses. */
const miterLimit = 4;
/** Anti-aliasing spreads a line this far beyond its width. */
const smearPx = 1.5;
/** Line draws a part repaint may always make: a few thousand paint in a few milliseconds either way. */
const minDrawBudget = 4096;

/** Device px from a segment's line within which its stroke can colour a pixel. */
function reachPx(widthUnits: number, pixelsPerUnit: number): number {
  const width = strokeWidth(widthUnits, pixelsPerUnit) * pixelsPerUnit;
  // A hairline has no joins; a wider cut's mitred corner reaches miterLimit half widths out.
  return (width <= 1 ? 1 : (width / 2) * miterLimit) + smearPx;
}

/** Shown segments per style among [from, to). */
function styleCounts(plan: PlotPlan, runs: StyleRuns, from: number, to: number): number[] {
  const counts: number[] = [];
  for (let i = from; i < to; i++) if (isShown(plan, i)) counts[runs.style[i]] = (counts[runs.style[i]] ?? 0) + 1;
  return counts;
}

const sameNumbers = (a: readonly number[], b: readonly number[]) =>
  a.length === b.length && a.every((value, i) => value === b[i]);

const orderThrough = (runs: StyleRuns, last: number) => runs.order.filter((_, k) => runs.firstOf[k] <= last);

/**
 * True when every segment outside the change keeps its style, its stroke call and its place:
 * as many shown segments of each style inside the change before as after, in both pictures, and
 * the same order of styles.
 */
function keepsPlaces(old: PlotPlan, next: PlotPlan, { first, oldEnd, newEnd }: SegmentChange, done: number): boolean {
  const shift = newEnd - oldEnd;
  // Segments after the change must not cross the last done one.
  if (shift !== 0 && (oldEnd <= done || newEnd <= done)) return false;
  if (!sameNumbers(old.pending.order, next.pending.order)) return false;
  if (!sameNumbers(orderThrough(old.done, done), orderThrough(next.done, done))) return false;
  const pendingBefore = styleCounts(old, old.pending, first, oldEnd);
  const pendingAfter = styleCounts(next, next.pending, first, newEnd);
  const doneBefore = styleCounts(old, old.done, first, Math.min(oldEnd, done + 1));
  const doneAfter = styleCounts(next, next.done, first, Math.min(newEnd, done + 1));
  return sameNumbers(pendingBefore, pendingAfter) && sameNumbers(doneBefore, doneAfter);
}

/** Line i of the plan in device px, or null when it is not shown. */
function deviceLine(plan: PlotPlan, i: number, frame: DeviceFrame): number[] | null {
  if (!isShown(plan, i)) return null;
  const { pixelsPerUnit: k, offsetX, offsetY } = frame;
  const at = 4 * i;
  return [0, 1, 2, 3].map((c) => (c % 2 === 0 ? offsetX : offsetY) + plan.lines[at + c] * k);
}

const pieceCount = (line: number[]) =>
  Math.max(1, Math.ceil(Math.max(Math.abs(line[2] - line[0]), Math.abs(line[3] - line[1])) / pieceLengthPx));

/**
 * Rectangles along the lines, each widened by `reach` and cut to the canvas. Two lines (a segment
 * before and after a small move) are covered piece by piece together, so that their common
 * pixels are painted once.
 */
function coverLines(lines: number[][], reach: number, frame: DeviceFrame, out: RepaintRect[]): void {
  const pieces = Math.max(...lines.map(pieceCount));
  for (let piece = 0; piece < pieces && out.length <= maxRects; piece++) {
    let left = Infinity;
    let top = Infinity;
    let right = -Infinity;
    let bottom = -Infinity;
    for (const [x1, y1, x2, y2] of lines) {
      for (const t of [piece / pieces, (piece + 1) / pieces]) {
        const x = x1 + (x2 - x1) * t;
        const y = y1 + (y2 - y1) * t;
        left = Math.min(left, x);
        right = Math.max(right, x);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
      }
    }
    const rect = {
      left: Math.max(0, Math.floor(left - reach)),
      top: Math.max(0, Math.floor(top - reach)),
      right: Math.min(frame.width, Math.ceil(right + reach)),
      bottom: Math.min(frame.height, Math.ceil(bottom + reach)),
      segments: new Uint32Array(0),
    };
    if (rect.right > rect.left && rect.bottom > rect.top) out.push(rect);
  }
}

/** Whether the two lines stay within a piece's length of each other at both ends. */
const staysClose = (a: number[], b: number[]) => a.every((value, c) => Math.abs(value - b[c]) <= pieceLengthPx);

/** Whether line (x1, y1)–(x2, y2) passes through the rectangle [l, r] × [t, b]. */
function crosses(x1: number, y1: number, x2: number, y2: number, l: number, t: number, r: number, b: number): boolean {
  if (Math.max(x1, x2) < l || Math.min(x1, x2) > r || Math.max(y1, y2) < t || Math.min(y1, y2) > b) return false;
  // Not when all four corners lie on one side of the line.
  const dx = x2 - x1;
  const dy = y2 - y1;
  const side = (x: number, y: number) => Math.sign(dx * (y - y1) - dy * (x - x1));
  const s = side(l, t);
  return s === 0 || side(r, t) !== s || side(l, b) !== s || side(r, b) !== s;
}

/** The segments of the new plan whose stroke reaches the rectangle. */
function segmentsIn(rect: RepaintRect, plan: PlotPlan, done: number, reach: [number, number], frame: DeviceFrame) {
  const { pixelsPerUnit: k, offsetX, offsetY } = frame;
  const found: number[] = [];
  const { lines } = plan;
  for (let kind = 0; kind < 2; kind++) {
    // kind 0: done segments (0 … done) with the done reach; 1: the pending rest.
    const margin = reach[kind];
    const l = (rect.left - offsetX - margin) / k;
    const t = (rect.top - offsetY - margin) / k;
    const r = (rect.right - offsetX + margin) / k;
    const b = (rect.bottom - offsetY + margin) / k;
    const from = kind === 0 ? 0 : done + 1;
    const to = kind === 0 ? done + 1 : plan.count;
    for (let i = from; i < to; i++) {
      const at = 4 * i;
      if (crosses(lines[at], lines[at + 1], lines[at + 2], lines[at + 3], l, t, r, b)) found.push(i);
    }
  }
  // NaN lines of hidden segments fail every comparison above.
  return Uint32Array.from(found);
}

/**
 * Rectangles to paint again for the change, each with the segments to draw in it; null when the
 * whole plot should be painted. `done` is the last done segment (−1 for none), the same in both.
 */
export function partialRepaint(
  old: PlotPlan,
  next: PlotPlan,
  change: SegmentChange,
  done: number,
  frame: DeviceFrame,
): RepaintRect[] | null {
  if (!keepsPlaces(old, next, change, done)) return null;
  const { pixelsPerUnit } = frame;
  const pendingReach = reachPx(1, pixelsPerUnit);
  const doneReach = Math.max(pendingReach, reachPx(2.5, pixelsPerUnit));
  const rects: RepaintRect[] = [];
  const { first, oldEnd, newEnd } = change;
  for (let i = first; i < Math.max(oldEnd, newEnd); i++) {
    const before = i < oldEnd ? deviceLine(old, i, frame) : null;
    const after = i < newEnd ? deviceLine(next, i, frame) : null;
    const reach = i <= done ? doneReach : pendingReach;
    if (before && after && staysClose(before, after)) coverLines([before, after], reach, frame, rects);
    else for (const line of [before, after]) if (line) coverLines([line], reach, frame, rects);
  }
  if (rects.length > maxRects) return null;
  const runs = tileRuns(rects, frame);
  const area = runs.reduce((sum, r) => sum + (r.right - r.left) * (r.bottom - r.top), 0);
  if (runs.length > maxRects || area > maxAreaShare * frame.width * frame.height) return null;
  // A dense picture puts many segments through every rectangle: past as many line draws as the
  // whole picture has, painting it whole is cheaper.
  let draws = 0;
  for (const run of runs) {
    run.segments = segmentsIn(run, next, done, [doneReach, pendingReach], frame);
    draws += run.segments.length;
    if (draws > Math.max(next.count, minDrawBudget)) return null;
  }
  return runs;
}

/**
 * The tiles the rectangles touch, as runs of tiles along each tile row: rectangles that do not
 * overlap, so that each pixel is painted once, in one rectangle.
 */
function tileRuns(rects: RepaintRect[], frame: DeviceFrame): RepaintRect[] {
  const columns = Math.ceil(frame.width / tilePx);
  const rows = Math.ceil(frame.height / tilePx);
  const dirty = new Uint8Array(columns * rows);
  for (const { left, top, right, bottom } of rects) {
    for (let row = Math.floor(top / tilePx); row <= Math.floor((bottom - 1) / tilePx); row++) {
      dirty.fill(1, row * columns + Math.floor(left / tilePx), row * columns + Math.floor((right - 1) / tilePx) + 1);
    }
  }
  const runs: RepaintRect[] = [];
  for (let row = 0; row < rows; row++) {
    for (let column = 0; column < columns; column++) {
      if (!dirty[row * columns + column]) continue;
      const start = column;
      while (column + 1 < columns && dirty[row * columns + column + 1]) column++;
      runs.push({
        left: start * tilePx,
        top: row * tilePx,
        right: Math.min(frame.width, (column + 1) * tilePx),
        bottom: Math.min(frame.height, (row + 1) * tilePx),
        segments: new Uint32Array(0),
      });
    }
  }
  return runs;
}
