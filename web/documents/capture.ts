// The one place that knows the element-to-canvas renderer.
import html2canvas from 'html2canvas-pro';
import { repaintCapturedCanvases } from './canvasCapture';
import { inlineSvgPaint } from './svgPaint';

export interface CaptureSettings {
  /** Canvas pixels per CSS pixel. */
  scale: number;
  /** Painted behind the element wherever it is transparent. */
  backgroundColor: string;
}

/**
 * The renderer clones the whole document and copies every computed style of every element, which
 * costs most of a second with a module view on screen. A fixed-position element (the PDF page box)
 * is laid out against the window alone, so the rest of the page can be left out of its clone; an
 * element inside the page keeps everything, since its size may depend on its neighbours.
 */
function skipsLayoutNeighbours(target: HTMLElement): (node: Element) => boolean {
  if (getComputedStyle(target).position !== 'fixed') return () => false;
  return (node) =>
    !(node.contains(target) || target.contains(node)) &&
    node.tagName !== 'STYLE' &&
    node.tagName !== 'LINK' &&
    !target.ownerDocument.head.contains(node);
}

/**
 * The renderer lays out its copy of the document in a frame that loads the style sheets again; on
 * a busy machine the copy was measured before they arrived, unstyled (a 1344 × 310 plot box in
 * place of 606 × 336). Each sheet is waited for, at most `sheetWaitMs`.
 */
const sheetWaitMs = 10_000;

function styleSheetsLoaded(document: Document): Promise<unknown> {
  const pending = Array.from(document.querySelectorAll<HTMLLinkElement>('link[rel="stylesheet"]')).filter(
    (link) => !link.sheet,
  );
  return Promise.all(
    pending.map(
      (link) =>
        new Promise<void>((resolve) => {
          link.addEventListener('load', () => resolve(), { once: true });
          link.addEventListener('error', () => resolve(), { once: true });
          setTimeout(resolve, sheetWaitMs);
        }),
    ),
  );
}

export function captureElement(element: HTMLElement, settings: CaptureSettings): Promise<HTMLCanvasElement> {
  return html2canvas(element, {
    scale: settings.scale,
    backgroundColor: settings.backgroundColor,
    useCORS: true,
    logging: false,
    ignoreElements: skipsLayoutNeighbours(element),
    onclone: async (clonedDocument, clonedElement) => {
      await styleSheetsLoaded(clonedDocument);
      inlineSvgPaint(clonedElement);
      repaintCapturedCanvases(element, clonedElement, settings.scale);
    },
  });
}
