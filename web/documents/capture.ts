// The one place that knows the element-to-canvas renderer.
import html2canvas from 'html2canvas-pro';
import { inlineSvgPaint } from './svgPaint';

export interface CaptureSettings {
  /** Canvas pixels per CSS pixel. */
  scale: number;
  /** Painted behind the element wherever it is transparent. */
  backgroundColor: string;
}

export function captureElement(element: HTMLElement, settings: CaptureSettings): Promise<HTMLCanvasElement> {
  return html2canvas(element, {
    scale: settings.scale,
    backgroundColor: settings.backgroundColor,
    useCORS: true,
    logging: false,
    onclone: (_document, clonedElement) => inlineSvgPaint(clonedElement),
  });
}
