// What the 2D plot draws, worked out once per picture so that every paint is a loop over typed
// arrays: each segment's line in view-box units (cut to what the canvas can show) and, for the
// pending and the done picture, its style and its place among the lines of that style. The place
// decides which stroke call a line falls in and whether it continues the line before it, so a
// repaint of a few segments can draw them exactly as a paint of the whole picture does.
import { clipSegmentInto } from './clipSegment';
import type { ClipRect } from './plotLayout';
import type { PlotScale } from './plotScale';
import type { PlotToolpath } from './plotToolpath';

/**
 * Lines per stroke call. WebKitGTK's canvas fills one stroked path in time that grows with the
 * square of its lines (100k lines: 56 s); a few hundred per call keep it linear.
 */
export const linesPerStroke = 256;

/** Pending styles: rapid, cut. Done styles: rapid, then 1 + the tool's palette index. */
export const rapidStyle = 0;

export interface StyleRuns {
  /** Style of each segment. */
  style: Uint8Array;
  /**
   * Place among the shown segments of its style × 2, + 1 when it continues the subpath of the
   * line before it (a cut starting where that one ends).
   */
  slot: Uint32Array;
  /** Styles in the order of their first shown segment: the order they are painted in. */
  order: number[];
  /** Index of the first shown segment of each style of `order`. */
  firstOf: number[];
}

export interface PlotPlan {
  count: number;
  /** x1, y1, x2, y2 per segment, view-box units; x1 is NaN when nothing of the segment is in view. */
  lines: Float64Array;
  pending: StyleRuns;
  done: StyleRuns;
}

export const isShown = (plan: PlotPlan, i: number): boolean => !Number.isNaN(plan.lines[4 * i]);

export interface PlanInput {
  toolpath: PlotToolpath | null;
  scale: PlotScale;
  clip: ClipRect;
  paletteSize: number;
}

/** Places of one picture's styles, filled segment by segment. */
class RunsBuilder {
  private readonly count: number[] = [];
  private readonly endX: number[] = [];
  private readonly endY: number[] = [];
  readonly order: number[] = [];
  readonly firstOf: number[] = [];

  constructor(
    readonly style: Uint8Array,
    readonly slot: Uint32Array,
  ) {}

  add(i: number, code: number, joinable: boolean, lines: Float64Array): void {
    const at = 4 * i;
    const place = this.count[code] ?? 0;
    if (place === 0) {
      this.order.push(code);
      this.firstOf.push(i);
    }
    const joins = joinable && place > 0 && this.endX[code] === lines[at] && this.endY[code] === lines[at + 1];
    this.style[i] = code;
    this.slot[i] = place * 2 + (joins ? 1 : 0);
    this.count[code] = place + 1;
    this.endX[code] = lines[at + 2];
    this.endY[code] = lines[at + 3];
  }

  runs(): StyleRuns {
    return { style: this.style, slot: this.slot, order: this.order, firstOf: this.firstOf };
  }
}

/**
 * Builds plans into arrays it keeps and grows, so that a new analysis of a long program does not
 * allocate its tens of megabytes again. A plan stays valid until the next build of the same store.
 */
export class PlanStore {
  private lines = new Float64Array(0);
  private pendingStyle = new Uint8Array(0);
  private doneStyle = new Uint8Array(0);
  private pendingSlot = new Uint32Array(0);
  private doneSlot = new Uint32Array(0);

  private reserve(count: number): void {
    if (this.pendingStyle.length >= count) return;
    const size = Math.max(count, Math.ceil(this.pendingStyle.length * 1.5));
    this.lines = new Float64Array(size * 4);
    this.pendingStyle = new Uint8Array(size);
    this.doneStyle = new Uint8Array(size);
    this.pendingSlot = new Uint32Array(size);
    this.doneSlot = new Uint32Array(size);
  }

  build({ toolpath, scale, clip, paletteSize }: PlanInput): PlotPlan {
    const count = toolpath?.count ?? 0;
    this.reserve(count);
    const lines = this.lines.subarray(0, count * 4);
    const pending = new RunsBuilder(this.pendingStyle.subarray(0, count), this.pendingSlot.subarray(0, count));
    const done = new RunsBuilder(this.doneStyle.subarray(0, count), this.doneSlot.subarray(0, count));
    if (toolpath) {
      const { points, motionTypes, toolIndices } = toolpath;
      const { px, py } = scale;
      for (let i = 0; i < count; i++) {
        const p = 6 * i;
        if (
          !clipSegmentInto(px(points[p]), py(points[p + 1]), px(points[p + 3]), py(points[p + 4]), clip, lines, 4 * i)
        ) {
          lines[4 * i] = NaN;
          continue;
        }
        const rapid = motionTypes[i] === 0;
        pending.add(i, rapid ? rapidStyle : 1, !rapid, lines);
        done.add(i, rapid ? rapidStyle : 1 + (toolIndices[i] % paletteSize), !rapid, lines);
      }
    }
    return { count, lines, pending: pending.runs(), done: done.runs() };
  }
}
