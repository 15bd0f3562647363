// The 2D plot's canvas. The frame and every segment in its pending style are painted once per
// picture into a copy kept off screen; the visible canvas is that copy with the done segments on
// top. A playback step forward paints only the segments that became done; a step back starts
// again from the copy. A canvas is one bitmap to the compositor, however many segments it holds.
import { paintFrame, paintSegments, type PlotContext, type PlotPicture, type TranslucentLayer } from './paintPlot';
import type { PlotLayout } from './plotLayout';

type Context2D = CanvasRenderingContext2D;

function sizeCanvas(canvas: HTMLCanvasElement, layout: PlotLayout, pixelsPerPx: number): Context2D | null {
  canvas.width = Math.max(1, Math.round(layout.width * pixelsPerPx));
  canvas.height = Math.max(1, Math.round(layout.height * pixelsPerPx));
  const ctx = canvas.getContext('2d');
  if (!ctx) return null;
  const unit = layout.unit * pixelsPerPx;
  ctx.setTransform(unit, 0, 0, unit, layout.offsetX * pixelsPerPx, layout.offsetY * pixelsPerPx);
  // SVG's miter limit, so that corners of the path look as they always have.
  ctx.miterLimit = 4;
  return ctx;
}

function withIdentity(ctx: Context2D, draw: () => void): void {
  ctx.save();
  ctx.resetTransform();
  draw();
  ctx.restore();
}

/** A blank canvas of the picture's size for the translucent styles; null without a 2D context. */
function translucentLayer(layout: PlotLayout, pixelsPerPx: number): TranslucentLayer | null {
  const canvas = document.createElement('canvas');
  const context = sizeCanvas(canvas, layout, pixelsPerPx);
  if (!context) return null;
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

function paintBase(ctx: Context2D, picture: PlotPicture, layer: TranslucentLayer | null): void {
  paintFrame(ctx, picture);
  paintSegments(ctx, picture, 0, Infinity, false, layer);
}

export class PlotCanvas {
  private readonly base = document.createElement('canvas');
  private layout: PlotLayout | null = null;
  private picture: PlotPicture | null = null;
  private visible: Context2D | null = null;
  private baseContext: Context2D | null = null;
  private layer: TranslucentLayer | null = null;
  /** Last segment painted as done; −1 for none. */
  private doneThrough = -1;
  private wantedIndex = 0;

  constructor(private readonly canvas: HTMLCanvasElement) {}

  /** A new size: both bitmaps anew and blank until the next picture. A canvas without area gets no context. */
  setLayout(layout: PlotLayout): void {
    this.layout = layout;
    this.visible = null;
    this.baseContext = null;
    this.layer = null;
    if (layout.width === 0 || layout.height === 0) return;
    const ratio = window.devicePixelRatio || 1;
    this.visible = sizeCanvas(this.canvas, layout, ratio);
    this.baseContext = sizeCanvas(this.base, layout, ratio);
    this.layer = translucentLayer(layout, ratio);
  }

  /** A new analysis, scale, palette, theme or size. */
  setPicture(picture: PlotPicture): void {
    this.picture = picture;
    this.repaintBase();
  }

  /** Segments at or before the index are done. */
  setProgress(index: number): void {
    this.wantedIndex = index;
    const ctx = this.visible;
    const picture = this.picture;
    if (!ctx || !picture) return;
    const next = this.doneIndex(index);
    if (next > this.doneThrough) {
      // The segment before is painted again when a cut continues from it, so the corner is mitred.
      const from = this.doneThrough + 1;
      const leadIn = from > 0 && picture.toolpath!.motionTypes[from - 1] !== 0 ? from - 1 : from;
      paintSegments(ctx, picture, leadIn, next, true);
    } else if (next < this.doneThrough) {
      this.showBase();
      paintSegments(ctx, picture, 0, next, true);
    }
    this.doneThrough = next;
  }

  /** The whole plot at `pixelsPerPx` canvas pixels per CSS pixel onto another canvas (the PNG export). */
  paintInto(target: HTMLCanvasElement, pixelsPerPx: number): void {
    if (!this.layout || !this.picture) return;
    const ctx = sizeCanvas(target, this.layout, pixelsPerPx);
    if (!ctx) return;
    paintBase(ctx, this.picture, translucentLayer(this.layout, pixelsPerPx));
    paintSegments(ctx, this.picture, 0, this.doneIndex(this.wantedIndex), true);
  }

  private doneIndex(index: number): number {
    const count = this.picture?.toolpath?.count ?? 0;
    return Math.min(index, count - 1);
  }

  private repaintBase(): void {
    const { baseContext, picture } = this;
    if (!baseContext || !picture) return;
    withIdentity(baseContext, () => baseContext.clearRect(0, 0, this.base.width, this.base.height));
    paintBase(baseContext, picture, this.layer);
    this.doneThrough = -1;
    this.showBase();
    this.setProgress(this.wantedIndex);
  }

  private showBase(): void {
    const ctx = this.visible;
    if (!ctx) return;
    withIdentity(ctx, () => {
      ctx.globalAlpha = 1;
      ctx.clearRect(0, 0, this.canvas.width, this.canvas.height);
      ctx.drawImage(this.base, 0, 0);
    });
  }
}
