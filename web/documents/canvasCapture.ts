// The capture copies a canvas at its own pixel size, which for a canvas drawn at screen resolution
// is half of what a capture at scale 2 needs. A canvas that can draw itself at any scale registers
// a painter here, and the capture has it paint the renderer's copy afresh at the capture's scale.

/** Draws the canvas's picture onto `target` (same CSS size) at `pixelsPerPx` pixels per CSS pixel. */
export type CanvasCapturePainter = (target: HTMLCanvasElement, pixelsPerPx: number) => void;

const painters = new WeakMap<HTMLCanvasElement, CanvasCapturePainter>();

/** Returns the function that withdraws the painter. */
export function setCanvasCapturePainter(canvas: HTMLCanvasElement, painter: CanvasCapturePainter): () => void {
  painters.set(canvas, painter);
  return () => {
    if (painters.get(canvas) === painter) painters.delete(canvas);
  };
}

// tagName, not instanceof: the clone lives in another window.
const canvasesOf = (root: Element): Element[] =>
  root.tagName.toLowerCase() === 'canvas' ? [root] : Array.from(root.querySelectorAll('canvas'));

/** The clone holds the original's canvases in the same document order. */
export function repaintCapturedCanvases(original: Element, clone: Element, pixelsPerPx: number): void {
  const copies = canvasesOf(clone);
  canvasesOf(original).forEach((canvas, i) => {
    const painter = painters.get(canvas as HTMLCanvasElement);
    const copy = copies[i] as HTMLCanvasElement | undefined;
    if (painter && copy) painter(copy, pixelsPerPx);
  });
}
