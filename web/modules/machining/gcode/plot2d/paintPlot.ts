// Paints the 2D plot onto a canvas context in view-box units: the stroke frame with its axes and
// label, and segments of a plan in their pending or done style. Segments of one style go into a
// few strokes of up to linesPerStroke lines, so 100k segments are a few hundred stroke calls.
import type { PlotColours } from './plotColours';
import { linesPerStroke, rapidStyle, type PlotPlan, type StyleRuns } from './plotPlan';
import type { PlotScale } from './plotScale';
import type { PlotToolpath } from './plotToolpath';
import type { ClipRect } from './plotLayout';

export interface PlotPicture {
  toolpath: PlotToolpath | null;
  scale: PlotScale;
  palette: readonly string[];
  colours: PlotColours;
  /** View-box units beyond which nothing is seen. */
  clip: ClipRect;
}

interface StrokeStyle {
  colour: string;
  width: number;
  dash: number[];
  alpha: number;
}

export type PlotContext = Pick<
  CanvasRenderingContext2D,
  'beginPath' | 'moveTo' | 'lineTo' | 'stroke' | 'setLineDash' | 'fillText' | 'strokeRect'
> & {
  strokeStyle: CanvasRenderingContext2D['strokeStyle'];
  fillStyle: CanvasRenderingContext2D['fillStyle'];
  lineWidth: number;
  globalAlpha: number;
  font: string;
};

/** Where a paint goes: the context, and its device pixels per view-box unit. */
export interface PaintTarget {
  ctx: PlotContext;
  pixelsPerUnit: number;
}

/**
 * Line width in view-box units. A stroke of 0.999 to 1.25 device px is drawn 0.999 px wide: the
 * rasteriser then takes its hairline path, which draws 10k crossing lines in a twentieth of the
 * time of a 1 px stroke in chromium and about a third in WebKitGTK, at most a tenth of a pixel
 * thinner. Wider strokes (and the PNG export at twice the size) keep their width.
 */
export function strokeWidth(units: number, pixelsPerUnit: number): number {
  const device = units * pixelsPerUnit;
  return device >= 0.999 && device <= 1.25 ? 0.999 / pixelsPerUnit : units;
}

export function applyStyle({ ctx, pixelsPerUnit }: PaintTarget, style: StrokeStyle, alpha = style.alpha): void {
  ctx.strokeStyle = style.colour;
  ctx.lineWidth = strokeWidth(style.width, pixelsPerUnit);
  ctx.setLineDash(style.dash);
  ctx.globalAlpha = alpha;
}

export function paintFrame(target: PaintTarget, { scale, colours }: Pick<PlotPicture, 'scale' | 'colours'>): void {
  const { ctx } = target;
  const { px, py, xMin, xMax, yMin, yMax } = scale;
  applyStyle(target, { colour: colours.border, width: 1.5, dash: [4, 4], alpha: 1 });
  ctx.strokeRect(px(xMin), py(yMax), px(xMax) - px(xMin), py(yMin) - py(yMax));
  applyStyle(target, { colour: colours.border, width: 0.8, dash: [], alpha: 0.6 });
  ctx.beginPath();
  ctx.moveTo(px(0), py(yMin));
  ctx.lineTo(px(0), py(yMax));
  ctx.moveTo(px(xMin), py(0));
  ctx.lineTo(px(xMax), py(0));
  ctx.stroke();
  ctx.globalAlpha = 1;
  ctx.fillStyle = colours.textSecondary;
  ctx.font = '9px monospace';
  ctx.fillText('WCS (0,0)', px(0) + 4, py(0) - 4);
}

export type PlotMode = 'pending' | 'done';

export function styleOf(mode: PlotMode, code: number, { colours, palette }: PlotPicture): StrokeStyle {
  if (code === rapidStyle) {
    return mode === 'done'
      ? { colour: colours.accentYellow, width: 1.5, dash: [3, 3], alpha: 1 }
      : { colour: colours.accentYellow, width: 1, dash: [3, 3], alpha: 0.25 };
  }
  if (mode === 'pending') return { colour: colours.accent, width: 1, dash: [], alpha: 0.25 };
  return { colour: palette[code - 1], width: 2.5, dash: [], alpha: 1 };
}

/**
 * Where a translucent style is painted: opaque on this blank layer, which is then laid onto the
 * picture at the style's opacity, so lines that cross darken nothing (as one stroke of the whole
 * style would look) although they are painted in many strokes.
 */
export interface TranslucentLayer {
  context: PlotContext;
  /** Lays the layer onto `ctx` at `alpha` and clears it. */
  compose(ctx: PlotContext, alpha: number): void;
}

/** Segments to paint: an inclusive index range, or ascending indices. */
export type SegmentSet = { first: number; last: number } | Uint32Array;

/**
 * The shown segments of one style among `set`, in index order: a stroke call per group of
 * linesPerStroke places, a cut continuing its predecessor's subpath when that one is drawn too.
 */
export function strokeRuns(ctx: PlotContext, plan: PlotPlan, runs: StyleRuns, code: number, set: SegmentSet): void {
  const { lines } = plan;
  const { style, slot } = runs;
  let group = -1;
  let lastPlace = -2;
  const visit = (i: number) => {
    const at = 4 * i;
    if (style[i] !== code || Number.isNaN(lines[at])) return;
    const place = slot[i] >>> 1;
    const placeGroup = Math.floor(place / linesPerStroke);
    if (placeGroup !== group) {
      if (group >= 0) ctx.stroke();
      ctx.beginPath();
      group = placeGroup;
      ctx.moveTo(lines[at], lines[at + 1]);
    } else if ((slot[i] & 1) === 0 || place !== lastPlace + 1) {
      ctx.moveTo(lines[at], lines[at + 1]);
    }
    ctx.lineTo(lines[at + 2], lines[at + 3]);
    lastPlace = place;
  };
  if (set instanceof Uint32Array) {
    for (let k = 0; k < set.length; k++) visit(set[k]);
  } else {
    const last = Math.min(set.last, plan.count - 1);
    for (let i = Math.max(0, set.first); i <= last; i++) visit(i);
  }
  if (group >= 0) ctx.stroke();
}

/** Styles painted for segments up to `last`: those whose first shown segment is not beyond it. */
export function stylesThrough(runs: StyleRuns, last: number): number[] {
  return runs.order.filter((_, k) => runs.firstOf[k] <= last);
}

/**
 * Segments of `set` in the pending or the done style, styles in the order of their first
 * segment. Pending strokes come first in a picture, so the done path lies on top of them; rapid
 * lines each start their own subpath, so their dashes restart.
 */
export function paintSegments(
  target: PaintTarget,
  picture: PlotPicture,
  plan: PlotPlan,
  mode: PlotMode,
  set: SegmentSet,
  layer: TranslucentLayer | null = null,
): void {
  const runs = plan[mode];
  const last = set instanceof Uint32Array ? (set.length ? set[set.length - 1] : -1) : set.last;
  const { ctx } = target;
  for (const code of stylesThrough(runs, last)) {
    const style = styleOf(mode, code, picture);
    if (layer && style.alpha < 1) {
      applyStyle({ ctx: layer.context, pixelsPerUnit: target.pixelsPerUnit }, style, 1);
      strokeRuns(layer.context, plan, runs, code, set);
      layer.compose(ctx, style.alpha);
    } else {
      applyStyle(target, style);
      strokeRuns(ctx, plan, runs, code, set);
    }
  }
  ctx.setLineDash([]);
  ctx.globalAlpha = 1;
}
