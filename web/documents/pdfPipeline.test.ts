import { beforeEach, describe, expect, it, vi } from 'vitest';
import { downloadBlob } from '../shell/download';
import { captureElement } from './capture';
import { renderHtmlToPdf } from './pdfPipeline';
import { a4PdfWithPageImage } from './pdfWriter';

vi.mock('./capture', () => ({ captureElement: vi.fn() }));
vi.mock('./pdfWriter', () => ({ a4PdfWithPageImage: vi.fn() }));
vi.mock('../shell/download', () => ({ downloadBlob: vi.fn() }));

const captureMock = vi.mocked(captureElement);
const pdfMock = vi.mocked(a4PdfWithPageImage);
const downloadMock = vi.mocked(downloadBlob);

function fakeCanvas() {
  return { toDataURL: vi.fn(() => 'data:image/jpeg;base64,AAAA') } as unknown as HTMLCanvasElement;
}

describe('renderHtmlToPdf', () => {
  beforeEach(() => vi.clearAllMocks());

  it('captures an off-screen A4 page box at scale 2 on white and saves the JPEG page as the PDF', async () => {
    const canvas = fakeCanvas();
    let boxSeen: HTMLElement | undefined;
    captureMock.mockImplementation(async (element) => {
      boxSeen = element;
      expect(element.isConnected).toBe(true);
      return canvas;
    });
    const pdf = new Blob(['%PDF'], { type: 'application/pdf' });
    pdfMock.mockReturnValue(pdf);

    await renderHtmlToPdf('<p id="inside">Merhaba</p>', 'fai_muayene_protokolu_lot.pdf');

    expect(captureMock).toHaveBeenCalledWith(boxSeen, { scale: 2, backgroundColor: '#ffffff' });
    expect(boxSeen!.querySelector('#inside')?.textContent).toBe('Merhaba');
    expect(boxSeen!.parentElement).toBeNull();
    expect(boxSeen!.style).toMatchObject({
      position: 'fixed',
      left: '-9999px',
      top: '0px',
      width: '794px',
      minHeight: '1123px',
      backgroundColor: 'rgb(255, 255, 255)',
      color: 'rgb(15, 23, 42)',
      fontFamily: '"Segoe UI", -apple-system, BlinkMacSystemFont, Arial, sans-serif',
      boxSizing: 'border-box',
      padding: '36px',
    });
    expect(canvas.toDataURL).toHaveBeenCalledWith('image/jpeg', 0.98);
    expect(pdfMock).toHaveBeenCalledWith('data:image/jpeg;base64,AAAA');
    expect(downloadMock).toHaveBeenCalledWith(pdf, 'fai_muayene_protokolu_lot.pdf');
  });

  it.each([
    ['the capture', () => captureMock.mockRejectedValue(new Error('capture failed'))],
    [
      'the PDF writer',
      () => {
        captureMock.mockResolvedValue(fakeCanvas());
        pdfMock.mockImplementation(() => {
          throw new Error('writer failed');
        });
      },
    ],
  ])('removes the page box, saves nothing and raises when %s fails', async (_step, arrange) => {
    arrange();
    await expect(renderHtmlToPdf('<p>x</p>', 'a.pdf')).rejects.toThrow(/failed/);
    expect(document.body.children).toHaveLength(0);
    expect(downloadMock).not.toHaveBeenCalled();
  });
});
