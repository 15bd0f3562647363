// The 2D plot's canvas. The frame and every segment in its pending style are painted once per
// picture into a copy kept off screen; the visible canvas is that copy with the done segments on
// top. A playback step forward paints only the segments that became done; a step back starts
// again from the copy. A new picture with the same segments paints nothing, one that changed a
// few segments paints only around them. A canvas is one bitmap to the compositor, however many
// segments it holds.
import {
  applyStyle,
  paintFrame,
  paintSegments,
  strokeRuns,
  styleOf,
  stylesThrough,
  type PlotMode,
  type PaintTarget,
  type PlotContext,
  type PlotPicture,
  type TranslucentLayer,
} from './paintPlot';
import { partialRepaint, type DeviceFrame, type RepaintRect } from './partialRepaint';
import { pictureChange } from './pictureChange';
import type { PlotLayout } from './plotLayout';
import { PlanStore, type PlotPlan } from './plotPlan';

type Context2D = CanvasRenderingContext2D;

/** Sizes the canvas for the layout; a canvas without area gets no context. */
function sizeCanvas(canvas: HTMLCanvasElement, layout: PlotLayout, pixelsPerPx: number): Context2D | null {
  canvas.width = Math.max(1, Math.round(layout.width * pixelsPerPx));
  canvas.height = Math.max(1, Math.round(layout.height * pixelsPerPx));
  const ctx = canvas.getContext('2d');
  if (!ctx) return null;
  ctx.setTransform(...plotTransform(layout, pixelsPerPx));
  // SVG's miter limit, so that corners of the path look as they always have.
  ctx.miterLimit = 4;
  return ctx;
}

function plotTransform(layout: PlotLayout, pixelsPerPx: number): [number, number, number, number, number, number] {
  const unit = layout.unit * pixelsPerPx;
  return [unit, 0, 0, unit, layout.offsetX * pixelsPerPx, layout.offsetY * pixelsPerPx];
}

/** A canvas's bitmap given back at once rather than at the next collection. */
function releaseBitmap(canvas: HTMLCanvasElement): void {
  canvas.width = 0;
  canvas.height = 0;
}

function withIdentity(ctx: Context2D, draw: () => void): void {
  ctx.save();
  ctx.resetTransform();
  draw();
  ctx.restore();
}

/** Runs `draw` in the plot's units with everything outside the device-pixel rectangles left alone. */
function withinRect(ctx: Context2D, rects: RepaintRect[], transform: DOMMatrix2DInit, draw: () => void): void {
  ctx.save();
  ctx.resetTransform();
  ctx.beginPath();
  for (const rect of rects) ctx.rect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  ctx.clip();
  ctx.setTransform(transform);
  draw();
  ctx.restore();
}

/** The translucent styles' layer on `canvas`, sized like the picture. */
function translucentLayer(canvas: HTMLCanvasElement, context: Context2D): TranslucentLayer {
  return {
    context,
    compose(target: PlotContext, alpha: number) {
      const ctx = target as Context2D;
      withIdentity(ctx, () => {
        ctx.globalAlpha = alpha;
        ctx.drawImage(canvas, 0, 0);
      });
      withIdentity(context, () => context.clearRect(0, 0, canvas.width, canvas.height));
    },
  };
}

interface Surfaces {
  visible: Context2D;
  base: Context2D;
  layer: TranslucentLayer;
  frame: DeviceFrame;
  transform: DOMMatrix2DInit;
}

export class PlotCanvas {
  private readonly base = document.createElement('canvas');
  private readonly layerCanvas = document.createElement('canvas');
  private readonly stores = [new PlanStore(), new PlanStore()];
  private surfaces: Surfaces | null = null;
  private layout: PlotLayout | null = null;
  /** The picture on the canvas: plan and picture painted, null when blank. */
  private painted: { picture: PlotPicture; plan: PlotPlan; store: PlanStore } | null = null;
  /** Last segment painted as done; −1 for none. */
  private doneThrough = -1;
  /** Whether the done segments were painted in one pass, as a paint of the whole picture paints them. */
  private doneInOnePass = true;
  private wantedIndex = 0;

  constructor(private readonly canvas: HTMLCanvasElement) {}

  /** A new size: the bitmaps resized and blank until the next picture. */
  setLayout(layout: PlotLayout): void {
    this.surfaces = null;
    this.painted = null;
    this.layout = layout;
    if (layout.width === 0 || layout.height === 0) return;
    const ratio = window.devicePixelRatio || 1;
    const visible = sizeCanvas(this.canvas, layout, ratio);
    const base = sizeCanvas(this.base, layout, ratio);
    const layer = sizeCanvas(this.layerCanvas, layout, ratio);
    if (!visible || !base || !layer) return;
    const [a, , , , e, f] = plotTransform(layout, ratio);
    this.surfaces = {
      visible,
      base,
      layer: translucentLayer(this.layerCanvas, layer),
      frame: { width: this.canvas.width, height: this.canvas.height, pixelsPerUnit: a, offsetX: e, offsetY: f },
      transform: { a, b: 0, c: 0, d: a, e, f },
    };
  }

  /** A new analysis, scale, palette, theme or size. */
  setPicture(picture: PlotPicture): void {
    const surfaces = this.surfaces;
    if (!surfaces) return;
    const painted = this.painted;
    const change = painted ? pictureChange(painted.picture, picture) : ({ kind: 'whole' } as const);
    if (painted && change.kind === 'same') {
      painted.picture = picture;
      return;
    }
    const store = this.stores[painted?.store === this.stores[0] ? 1 : 0];
    const plan = store.build({
      toolpath: picture.toolpath,
      scale: picture.scale,
      clip: picture.clip,
      paletteSize: picture.palette.length,
    });
    const done = Math.min(this.wantedIndex, plan.count - 1);
    const rects =
      painted && change.kind === 'segments' && this.doneInOnePass && done === this.doneThrough
        ? partialRepaint(painted.plan, plan, change, done, surfaces.frame)
        : null;
    this.painted = { picture, plan, store };
    if (rects) this.repaintRects(surfaces, rects);
    else this.repaintBase(surfaces);
  }

  /** Segments at or before the index are done. */
  setProgress(index: number): void {
    this.wantedIndex = index;
    const { surfaces, painted } = this;
    if (!surfaces || !painted) return;
    const { plan, picture } = painted;
    const next = Math.min(index, plan.count - 1);
    const target = this.visibleTarget(surfaces);
    if (next > this.doneThrough) {
      // The segment before is painted again when a cut continues from it, so the corner is mitred.
      const from = this.doneThrough + 1;
      const leadIn = from > 0 && plan.done.style[from - 1] !== 0 ? from - 1 : from;
      paintSegments(target, picture, plan, 'done', { first: leadIn, last: next });
      this.doneInOnePass = from === 0;
    } else if (next < this.doneThrough) {
      this.showBase(surfaces);
      paintSegments(target, picture, plan, 'done', { first: 0, last: next });
      this.doneInOnePass = true;
    }
    this.doneThrough = next;
  }

  /** The whole plot at `pixelsPerPx` canvas pixels per CSS pixel onto another canvas (the PNG export). */
  paintInto(target: HTMLCanvasElement, pixelsPerPx: number): void {
    const { painted, layout } = this;
    if (!painted || !layout) return;
    const ctx = sizeCanvas(target, layout, pixelsPerPx);
    const layerCanvas = document.createElement('canvas');
    const layer = sizeCanvas(layerCanvas, layout, pixelsPerPx);
    if (ctx && layer) {
      const paint: PaintTarget = { ctx, pixelsPerUnit: layout.unit * pixelsPerPx };
      const { picture, plan } = painted;
      paintFrame(paint, picture);
      paintSegments(
        paint,
        picture,
        plan,
        'pending',
        { first: 0, last: Infinity },
        translucentLayer(layerCanvas, layer),
      );
      paintSegments(paint, picture, plan, 'done', { first: 0, last: Math.min(this.wantedIndex, plan.count - 1) });
    }
    releaseBitmap(layerCanvas);
  }

  /** Gives every bitmap back; the plot paints nothing after. */
  dispose(): void {
    this.surfaces = null;
    this.painted = null;
    for (const canvas of [this.canvas, this.base, this.layerCanvas]) releaseBitmap(canvas);
  }

  private visibleTarget(surfaces: Surfaces): PaintTarget {
    return { ctx: surfaces.visible, pixelsPerUnit: surfaces.frame.pixelsPerUnit };
  }

  private repaintBase(surfaces: Surfaces): void {
    const { painted } = this;
    if (!painted) return;
    const { base, layer, frame } = surfaces;
    withIdentity(base, () => base.clearRect(0, 0, frame.width, frame.height));
    const target = { ctx: base, pixelsPerUnit: frame.pixelsPerUnit };
    paintFrame(target, painted.picture);
    paintSegments(target, painted.picture, painted.plan, 'pending', { first: 0, last: Infinity }, layer);
    this.doneThrough = -1;
    this.showBase(surfaces);
    this.setProgress(this.wantedIndex);
  }

  /**
   * The rectangles painted as the whole picture would paint them: cleared and framed, then each
   * style's segments drawn rectangle by rectangle (on the layer for a translucent style) and the
   * layer laid on once; then the visible canvas takes the copy there and the done segments.
   */
  private repaintRects(surfaces: Surfaces, rects: RepaintRect[]): void {
    const { painted } = this;
    if (!painted) return;
    const { picture, plan } = painted;
    const { base, visible, layer, transform, frame } = surfaces;
    const layerContext = layer.context as Context2D;
    const { pixelsPerUnit } = frame;
    const paintStyles = (ctx: Context2D, mode: PlotMode, last: number, pick: (rect: RepaintRect) => Uint32Array) => {
      for (const code of stylesThrough(plan[mode], last)) {
        const style = styleOf(mode, code, picture);
        const onLayer = style.alpha < 1;
        const target = onLayer ? layerContext : ctx;
        for (const rect of rects) {
          withinRect(target, [rect], transform, () => {
            applyStyle({ ctx: target, pixelsPerUnit }, style, onLayer ? 1 : style.alpha);
            strokeRuns(target, plan, plan[mode], code, pick(rect));
          });
        }
        if (onLayer) layer.compose(ctx, style.alpha);
      }
    };
    withinRect(base, rects, transform, () => {
      withIdentity(base, () => clearRects(base, rects));
      paintFrame({ ctx: base, pixelsPerUnit }, picture);
      paintStyles(base, 'pending', plan.count - 1, (rect) => rect.segments);
    });
    withinRect(visible, rects, transform, () => {
      withIdentity(visible, () => {
        clearRects(visible, rects);
        visible.drawImage(this.base, 0, 0);
      });
      paintStyles(visible, 'done', this.doneThrough, (rect) =>
        rect.segments.subarray(0, countThrough(rect.segments, this.doneThrough)),
      );
    });
  }

  private showBase(surfaces: Surfaces): void {
    const { visible, frame } = surfaces;
    withIdentity(visible, () => {
      visible.globalAlpha = 1;
      visible.clearRect(0, 0, frame.width, frame.height);
      visible.drawImage(this.base, 0, 0);
    });
  }
}

function clearRects(ctx: Context2D, rects: RepaintRect[]): void {
  for (const r of rects) ctx.clearRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

/** How many of the ascending indices are at most `last`. */
function countThrough(indices: Uint32Array, last: number): number {
  let n = 0;
  while (n < indices.length && indices[n] <= last) n++;
  return n;
}
