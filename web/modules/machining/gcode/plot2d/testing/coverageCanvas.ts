// A stand-in for the 2D canvas context in tests: each device pixel keeps the list of drawing
// operations that reached it, in order. A stroke call adds one entry to each pixel it reaches,
// naming its style and the lines (and mitred corners) of that call that reach the pixel; a copy
// of another canvas adds that canvas's entries for the pixel. Two canvases with the same entries
// everywhere were painted alike. Clips must be rectangles; transforms scale and translate only.

type Matrix = [number, number, number, number, number, number];
interface Rect {
  left: number;
  top: number;
  right: number;
  bottom: number;
}
interface State {
  transform: Matrix;
  /** Union of rectangles; null for none. */
  clip: Rect[] | null;
  strokeStyle: string;
  fillStyle: string;
  lineWidth: number;
  dash: number[];
  globalAlpha: number;
  font: string;
  miterLimit: number;
}

const identity: Matrix = [1, 0, 0, 1, 0, 0];
/** Anti-aliasing reach beyond a line's half width, device px. */
const smear = 1;

function distanceToLine(px: number, py: number, x1: number, y1: number, x2: number, y2: number): number {
  const dx = x2 - x1;
  const dy = y2 - y1;
  const length2 = dx * dx + dy * dy;
  const t = length2 === 0 ? 0 : Math.max(0, Math.min(1, ((px - x1) * dx + (py - y1) * dy) / length2));
  return Math.hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

export class CoverageContext {
  pixels: string[][] = [];
  /** clearRect calls that covered the whole canvas. */
  wholeClears = 0;
  private state: State = {
    transform: identity,
    clip: null,
    strokeStyle: '#000',
    fillStyle: '#000',
    lineWidth: 1,
    dash: [],
    globalAlpha: 1,
    font: '',
    miterLimit: 10,
  };
  private readonly stack: State[] = [];
  private path: number[][] = [];
  private width = 0;
  private height = 0;

  constructor(readonly canvas: HTMLCanvasElement) {
    this.fitBitmap();
  }

  /** A canvas whose size was set has a new, blank bitmap. */
  fitBitmap(): void {
    if (this.width === this.canvas.width && this.height === this.canvas.height) return;
    this.width = this.canvas.width;
    this.height = this.canvas.height;
    this.pixels = Array.from({ length: this.width * this.height }, () => []);
    this.state.transform = identity;
  }

  get strokeStyle() {
    return this.state.strokeStyle;
  }
  set strokeStyle(value: string) {
    this.state.strokeStyle = value;
  }
  get fillStyle() {
    return this.state.fillStyle;
  }
  set fillStyle(value: string) {
    this.state.fillStyle = value;
  }
  get lineWidth() {
    return this.state.lineWidth;
  }
  set lineWidth(value: number) {
    this.state.lineWidth = value;
  }
  get globalAlpha() {
    return this.state.globalAlpha;
  }
  set globalAlpha(value: number) {
    this.state.globalAlpha = value;
  }
  get font() {
    return this.state.font;
  }
  set font(value: string) {
    this.state.font = value;
  }
  get miterLimit() {
    return this.state.miterLimit;
  }
  set miterLimit(value: number) {
    this.state.miterLimit = value;
  }

  setLineDash(dash: number[]) {
    this.state.dash = [...dash];
  }
  save() {
    this.stack.push({ ...this.state });
  }
  restore() {
    if (this.stack.length) this.state = this.stack.pop()!;
  }
  resetTransform() {
    this.state.transform = identity;
  }
  setTransform(...args: [DOMMatrix2DInit] | Matrix) {
    if (args.length === 1) {
      const { a = 1, d = 1, e = 0, f = 0 } = args[0];
      this.state.transform = [a, 0, 0, d, e, f];
    } else {
      this.state.transform = args;
    }
  }

  private toDevice(x: number, y: number): [number, number] {
    const [a, , , d, e, f] = this.state.transform;
    return [a * x + e, d * y + f];
  }

  beginPath() {
    this.path = [];
  }
  moveTo(x: number, y: number) {
    this.path.push([...this.toDevice(x, y)]);
  }
  lineTo(x: number, y: number) {
    if (!this.path.length) this.path.push([]);
    this.path.at(-1)!.push(...this.toDevice(x, y));
  }
  rect(x: number, y: number, w: number, h: number) {
    this.moveTo(x, y);
    this.lineTo(x + w, y);
    this.lineTo(x + w, y + h);
    this.lineTo(x, y + h);
    this.lineTo(x, y);
  }

  /** The current path must be made of rect() calls: the clip becomes its union within the old clip. */
  clip() {
    const rects = this.path.map((points) => {
      const xs = points.filter((_, i) => i % 2 === 0);
      const ys = points.filter((_, i) => i % 2 === 1);
      return { left: Math.min(...xs), top: Math.min(...ys), right: Math.max(...xs), bottom: Math.max(...ys) };
    });
    const old = this.state.clip;
    this.state.clip = old
      ? old.flatMap((a) =>
          rects.map((b) => ({
            left: Math.max(a.left, b.left),
            top: Math.max(a.top, b.top),
            right: Math.min(a.right, b.right),
            bottom: Math.min(a.bottom, b.bottom),
          })),
        )
      : rects;
  }

  /** Pixels with their centre inside the clip and the box, each passed to `visit` once. */
  private eachPixel(box: Rect, visit: (index: number, x: number, y: number) => void) {
    this.fitBitmap();
    const left = Math.max(0, Math.ceil(box.left - 0.5));
    const right = Math.min(this.width, Math.ceil(box.right - 0.5));
    const top = Math.max(0, Math.ceil(box.top - 0.5));
    const bottom = Math.min(this.height, Math.ceil(box.bottom - 0.5));
    const clip = this.state.clip;
    const inClip = (x: number, y: number) =>
      !clip || clip.some((r) => x >= r.left && x < r.right && y >= r.top && y < r.bottom);
    for (let y = top; y < bottom; y++) {
      for (let x = left; x < right; x++) if (inClip(x + 0.5, y + 0.5)) visit(y * this.width + x, x + 0.5, y + 0.5);
    }
  }

  clearRect(x: number, y: number, w: number, h: number) {
    const [x1, y1] = this.toDevice(x, y);
    const [x2, y2] = this.toDevice(x + w, y + h);
    if (!this.state.clip && x1 <= 0 && y1 <= 0 && x2 >= this.width && y2 >= this.height) this.wholeClears++;
    this.eachPixel({ left: x1, top: y1, right: x2, bottom: y2 }, (i) => (this.pixels[i] = []));
  }

  stroke() {
    const { strokeStyle, lineWidth, dash, globalAlpha, miterLimit, transform } = this.state;
    const width = lineWidth * transform[0];
    const reached = new Map<number, string[]>();
    const reach = (index: number, token: string) => {
      const tokens = reached.get(index);
      if (tokens) tokens.push(token);
      else reached.set(index, [token]);
    };
    const near = (x: number, y: number, r: number, token: string) =>
      this.eachPixel({ left: x - r, top: y - r, right: x + r, bottom: y + r }, (i, px, py) => {
        if (Math.hypot(px - x, py - y) <= r) reach(i, token);
      });
    for (const points of this.path) {
      let along = 0;
      for (let k = 2; k + 1 < points.length; k += 2) {
        const [x1, y1, x2, y2] = points.slice(k - 2, k + 2);
        const r = width / 2 + smear;
        const token = `L${[x1, y1, x2, y2].join(',')}${dash.length ? `@${along}` : ''}`;
        this.eachPixel(
          {
            left: Math.min(x1, x2) - r,
            top: Math.min(y1, y2) - r,
            right: Math.max(x1, x2) + r,
            bottom: Math.max(y1, y2) + r,
          },
          (i, px, py) => {
            if (distanceToLine(px, py, x1, y1, x2, y2) <= r) reach(i, token);
          },
        );
        along += Math.hypot(x2 - x1, y2 - y1);
        // A corner of a stroke wider than a pixel is mitred; a hairline has none.
        if (k >= 4 && width > 1)
          near(x1, y1, (miterLimit * width) / 2 + smear, `J${points.slice(k - 4, k + 2).join(',')}`);
      }
    }
    const style = `${strokeStyle}|${width.toFixed(6)}|${dash.join(' ')}|${globalAlpha}`;
    for (const [index, tokens] of reached) this.pixels[index].push(`${style}:${tokens.sort().join(' ')}`);
  }

  strokeRect(x: number, y: number, w: number, h: number) {
    const path = this.path;
    this.beginPath();
    this.rect(x, y, w, h);
    this.stroke();
    this.path = path;
  }

  fillText(text: string, x: number, y: number) {
    const [dx, dy] = this.toDevice(x, y);
    const size = 9 * this.state.transform[0];
    this.eachPixel({ left: dx, top: dy - size, right: dx + text.length * size * 0.6, bottom: dy }, (i) =>
      this.pixels[i].push(`T${text}@${dx},${dy}|${this.state.fillStyle}|${this.state.font}`),
    );
  }

  /** Copies another canvas of the same size at (0, 0), under the identity transform. */
  drawImage(source: HTMLCanvasElement) {
    const from = contextOf(source);
    this.eachPixel({ left: 0, top: 0, right: this.width, bottom: this.height }, (i) => {
      const entries = from.pixels[i];
      if (entries.length) this.pixels[i].push(`image@${this.state.globalAlpha}[${entries.join(';')}]`);
    });
  }
}

const contexts = new WeakMap<HTMLCanvasElement, CoverageContext>();

export function contextOf(canvas: HTMLCanvasElement): CoverageContext {
  let context = contexts.get(canvas);
  if (!context) contexts.set(canvas, (context = new CoverageContext(canvas)));
  context.fitBitmap();
  return context;
}

/** Makes every canvas's getContext('2d') give its CoverageContext; returns the undo. */
export function useCoverageCanvases(): () => void {
  const original = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (this: HTMLCanvasElement) {
    return contextOf(this) as unknown as CanvasRenderingContext2D;
  } as unknown as typeof original;
  return () => {
    HTMLCanvasElement.prototype.getContext = original;
  };
}
