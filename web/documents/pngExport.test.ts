import { beforeEach, describe, expect, it, vi } from 'vitest';
import { downloadHref } from '../shell/download';
import { captureElement } from './capture';
import { exportElementPng } from './pngExport';

vi.mock('./capture', () => ({ captureElement: vi.fn() }));
vi.mock('../shell/download', () => ({ downloadHref: vi.fn() }));

const captureMock = vi.mocked(captureElement);
const downloadMock = vi.mocked(downloadHref);

describe('exportElementPng', () => {
  beforeEach(() => {
    vi.clearAllMocks();
    captureMock.mockResolvedValue({ toDataURL: () => 'data:image/png;base64,QQ' } as unknown as HTMLCanvasElement);
  });

  it.each([
    ['spc_grafigi_Mil', 'spc_grafigi_Mil.png'],
    ['cnc_takim_yolu.png', 'cnc_takim_yolu.png'],
    ['profil.PNG', 'profil.PNG.png'],
  ])('saves %s as %s, captured at scale 2 on #0f172a', async (name, expected) => {
    const element = document.createElement('div');
    await exportElementPng(element, name);
    expect(captureMock).toHaveBeenCalledWith(element, { scale: 2, backgroundColor: '#0f172a' });
    expect(downloadMock).toHaveBeenCalledWith('data:image/png;base64,QQ', expected);
  });

  it('logs a failure and raises the same error', async () => {
    const failure = new Error('tainted canvas');
    captureMock.mockRejectedValue(failure);
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    await expect(exportElementPng(document.createElement('div'), 'x')).rejects.toBe(failure);
    expect(log).toHaveBeenCalledWith('PNG indirme hatası:', failure);
    expect(downloadMock).not.toHaveBeenCalled();
  });
});
