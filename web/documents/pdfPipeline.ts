// HTML fragment → off-screen A4 page box → raster capture → one-page PDF download.
import { downloadBlob, type DownloadOutcome } from '../shell/download';
import { captureElement } from './capture';
import { a4PdfWithPageImage } from './pdfWriter';

const pageJpegQuality = 0.98;

/** 794 × 1123 CSS px is A4 at 96 px per inch; the 36 px padding is the document's only margin. */
const pageBoxStyle: Partial<CSSStyleDeclaration> = {
  position: 'fixed',
  left: '-9999px',
  top: '0',
  width: '794px',
  minHeight: '1123px',
  backgroundColor: '#ffffff',
  color: '#0f172a',
  fontFamily: "'Segoe UI', -apple-system, BlinkMacSystemFont, Arial, sans-serif",
  boxSizing: 'border-box',
  padding: '36px',
  // A long unbroken value (a pasted code, a 5,000-character name) wraps inside its cell
  // instead of running off the sheet.
  overflowWrap: 'anywhere',
};

function createPageBox(html: string): HTMLDivElement {
  const box = document.createElement('div');
  Object.assign(box.style, pageBoxStyle);
  box.innerHTML = html;
  return box;
}

/**
 * Saves the fragment as a one-page A4 PDF. A taller page box is squeezed onto the one page,
 * never split. The page box is removed whether the call succeeds or raises. Resolves with what
 * became of the download.
 */
export async function renderHtmlToPdf(html: string, fileName: string): Promise<DownloadOutcome> {
  const pageBox = createPageBox(html);
  document.body.appendChild(pageBox);
  try {
    // Scale 2 puts 192 pixels per inch on the sheet (1588 px across).
    const canvas = await captureElement(pageBox, { scale: 2, backgroundColor: '#ffffff' });
    const pdf = a4PdfWithPageImage(canvas.toDataURL('image/jpeg', pageJpegQuality));
    return await downloadBlob(pdf, fileName);
  } finally {
    pageBox.remove();
  }
}
