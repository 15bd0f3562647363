// Paints the 2D plot onto a canvas context in view-box units: the stroke frame with its axes and
// label, and runs of segments in their pending or done style. Segments of one style go into one
// stroke, so 100k segments are a handful of strokes; each is cut to what the canvas can show.
import { clipSegment } from './clipSegment';
import type { ClipRect } from './plotLayout';
import type { PlotColours } from './plotColours';
import type { PlotScale } from './plotScale';
import type { PlotToolpath } from './plotToolpath';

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

function applyStyle(ctx: PlotContext, style: StrokeStyle): void {
  ctx.strokeStyle = style.colour;
  ctx.lineWidth = style.width;
  ctx.setLineDash(style.dash);
  ctx.globalAlpha = style.alpha;
}

export function paintFrame(ctx: PlotContext, { scale, colours }: Pick<PlotPicture, 'scale' | 'colours'>): void {
  const { px, py, xMin, xMax, yMin, yMax } = scale;
  applyStyle(ctx, { colour: colours.border, width: 1.5, dash: [4, 4], alpha: 1 });
  ctx.strokeRect(px(xMin), py(yMax), px(xMax) - px(xMin), py(yMin) - py(yMax));
  applyStyle(ctx, { colour: colours.border, width: 0.8, dash: [], alpha: 0.6 });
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

/**
 * Lines per stroke call. WebKitGTK's canvas fills one stroked path in time that grows with the
 * square of its lines (100k lines: 56 s); a few hundred per call keep it linear.
 */
const linesPerStroke = 256;

/** x1, y1, x2, y2 per line, and whether it continues the subpath before it. */
class StrokeBatch {
  readonly lines: number[] = [];
  readonly joins: boolean[] = [];

  constructor(readonly style: StrokeStyle) {}

  add(line: readonly number[], joinable: boolean): void {
    const n = this.lines.length;
    const joins = joinable && n > 0 && this.lines[n - 2] === line[0] && this.lines[n - 1] === line[1];
    this.lines.push(...line);
    this.joins.push(joins);
  }

  /** At `alpha` 1 on a layer of its own, when the caller composites it at the style's opacity. */
  paint(ctx: PlotContext, alpha = this.style.alpha): void {
    applyStyle(ctx, { ...this.style, alpha });
    const { lines, joins } = this;
    for (let first = 0; first < joins.length; first += linesPerStroke) {
      ctx.beginPath();
      for (let k = first; k < Math.min(joins.length, first + linesPerStroke); k++) {
        if (!joins[k] || k === first) ctx.moveTo(lines[4 * k], lines[4 * k + 1]);
        ctx.lineTo(lines[4 * k + 2], lines[4 * k + 3]);
      }
      ctx.stroke();
    }
  }
}

function styleOf(rapid: boolean, done: boolean, toolIndex: number, picture: PlotPicture): [string, StrokeStyle] {
  const { colours, palette } = picture;
  if (rapid) {
    return done
      ? ['rapidDone', { colour: colours.accentYellow, width: 1.5, dash: [3, 3], alpha: 1 }]
      : ['rapidPending', { colour: colours.accentYellow, width: 1, dash: [3, 3], alpha: 0.25 }];
  }
  if (!done) return ['cutPending', { colour: colours.accent, width: 1, dash: [], alpha: 0.25 }];
  const colourIndex = toolIndex % palette.length;
  return [`cutDone:${colourIndex}`, { colour: palette[colourIndex], width: 2.5, dash: [], alpha: 1 }];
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

/**
 * Segments first … last (inclusive) in the pending or the done style. Pending strokes come first
 * in a picture, so the done path lies on top of them. Cut lines that meet continue one subpath
 * (mitred corners); rapid lines each start their own, so their dashes restart.
 */
export function paintSegments(
  ctx: PlotContext,
  picture: PlotPicture,
  first: number,
  last: number,
  done: boolean,
  layer: TranslucentLayer | null = null,
): void {
  const { toolpath, scale, clip } = picture;
  if (!toolpath) return;
  const { points, motionTypes, toolIndices } = toolpath;
  const batches = new Map<string, StrokeBatch>();
  for (let i = Math.max(0, first); i <= Math.min(last, toolpath.count - 1); i++) {
    const p = 6 * i;
    const line = clipSegment(
      scale.px(points[p]),
      scale.py(points[p + 1]),
      scale.px(points[p + 3]),
      scale.py(points[p + 4]),
      clip,
    );
    if (!line) continue;
    const rapid = motionTypes[i] === 0;
    const [key, style] = styleOf(rapid, done, toolIndices[i], picture);
    let batch = batches.get(key);
    if (!batch) batches.set(key, (batch = new StrokeBatch(style)));
    batch.add(line, !rapid);
  }
  for (const batch of batches.values()) {
    if (layer && batch.style.alpha < 1) {
      batch.paint(layer.context, 1);
      layer.compose(ctx, batch.style.alpha);
    } else {
      batch.paint(ctx);
    }
  }
  ctx.setLineDash([]);
  ctx.globalAlpha = 1;
}
