// The one place that knows the element-to-canvas renderer.
import html2canvas from 'html2canvas-pro';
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

export function captureElement(element: HTMLElement, settings: CaptureSettings): Promise<HTMLCanvasElement> {
  return html2canvas(element, {
    scale: settings.scale,
    backgroundColor: settings.backgroundColor,
    useCORS: true,
    logging: false,
    ignoreElements: skipsLayoutNeighbours(element),
    onclone: (_document, clonedElement) => inlineSvgPaint(clonedElement),
  });
}
