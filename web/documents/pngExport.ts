import { downloadHref, type DownloadOutcome } from '../shell/download';
import { captureElement } from './capture';
import { withPngEnding } from './fileNames';

/**
 * Saves a page element as a PNG at twice its size, on the dark navy background whatever the
 * theme, and tells whether the file landed. A failed capture is logged and raised unchanged; the
 * calling view shows the toast.
 */
export async function exportElementPng(element: HTMLElement, fileName: string): Promise<DownloadOutcome> {
  try {
    const canvas = await captureElement(element, { scale: 2, backgroundColor: '#0f172a' });
    return await downloadHref(canvas.toDataURL('image/png'), withPngEnding(fileName));
  } catch (error) {
    console.error('PNG indirme hatası:', error);
    throw error;
  }
}
