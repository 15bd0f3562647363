// Which pixels of the 2D plot a change of a few segments can touch, and what must be drawn again
// there. The old and the new lines of the changed segments are covered by small device-pixel
// rectangles along their length (a long diagonal line is a chain of small boxes, not one big
// one); in each, every segment of the new picture that reaches it is drawn again, in the order,
// styles, stroke calls and joins of a paint of the whole picture. When the change moves segments
// between stroke calls or styles, or its rectangles would cover much of the plot, the answer is
// null: the whole plot is painted instead.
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

/** Device-pixel rectangle [left, right) × [top, bottom), and the segments to draw in it, ascending. */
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

/** Device px of a rectangle's side along a changed line. */
const pieceLengthPx = 24;
/** Beyond these the whole plot is painted: it costs little more. */
const maxRects = 400;
const maxAreaShare = 0.3;
/** SVG's miter limit, which the plot's canvas uses. */
const miterLimit = 4;
/** Anti-aliasing spreads a line this far beyond its width. */
const smearPx = 1.5;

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

/** Rectangles along line i of the plan, each widened by `reach` and cut to the canvas. */
function coverLine(plan: PlotPlan, i: number, reach: number, frame: DeviceFrame, out: RepaintRect[]): void {
  const { pixelsPerUnit: k, offsetX, offsetY, width, height } = frame;
  const at = 4 * i;
  const x1 = offsetX + plan.lines[at] * k;
  const y1 = offsetY + plan.lines[at + 1] * k;
  const x2 = offsetX + plan.lines[at + 2] * k;
  const y2 = offsetY + plan.lines[at + 3] * k;
  const pieces = Math.max(1, Math.ceil(Math.max(Math.abs(x2 - x1), Math.abs(y2 - y1)) / pieceLengthPx));
  for (let piece = 0; piece < pieces && out.length <= maxRects; piece++) {
    const xa = x1 + ((x2 - x1) * piece) / pieces;
    const ya = y1 + ((y2 - y1) * piece) / pieces;
    const xb = x1 + ((x2 - x1) * (piece + 1)) / pieces;
    const yb = y1 + ((y2 - y1) * (piece + 1)) / pieces;
    const left = Math.max(0, Math.floor(Math.min(xa, xb) - reach));
    const top = Math.max(0, Math.floor(Math.min(ya, yb) - reach));
    const right = Math.min(width, Math.ceil(Math.max(xa, xb) + reach));
    const bottom = Math.min(height, Math.ceil(Math.max(ya, yb) + reach));
    if (right > left && bottom > top) out.push({ left, top, right, bottom, segments: new Uint32Array(0) });
  }
}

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
  for (const [plan, end] of [
    [old, change.oldEnd],
    [next, change.newEnd],
  ] as const) {
    for (let i = change.first; i < end; i++) {
      if (isShown(plan, i)) coverLine(plan, i, i <= done ? doneReach : pendingReach, frame, rects);
    }
  }
  const area = rects.reduce((sum, r) => sum + (r.right - r.left) * (r.bottom - r.top), 0);
  if (rects.length > maxRects || area > maxAreaShare * frame.width * frame.height) return null;
  for (const rect of rects) rect.segments = segmentsIn(rect, next, done, [doneReach, pendingReach], frame);
  return rects;
}
