// The one place that knows the PDF writer.
import { jsPDF } from 'jspdf';

const a4WidthMm = 210;
const a4HeightMm = 297;

/** A one-page portrait A4 PDF whose only content is the JPEG stretched over the whole sheet. */
export function a4PdfWithPageImage(jpegDataUrl: string): Blob {
  const document = new jsPDF({ orientation: 'portrait', unit: 'mm', format: 'a4' });
  document.addImage(jpegDataUrl, 'JPEG', 0, 0, a4WidthMm, a4HeightMm);
  return document.output('blob');
}
