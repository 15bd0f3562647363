import { renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { exportElementPng } from '../../../documents';
import { downloadBlob } from '../../../shell/download';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { cycleTimeNotFiniteToast, useWorkbenchExports } from './useWorkbenchExports';

vi.mock('../../../shell/toast');
vi.mock('../../../documents', () => ({ exportElementPng: vi.fn() }));
vi.mock('../../../shell/download', () => ({ downloadBlob: vi.fn() }));

beforeEach(() => {
  vi.clearAllMocks();
  useAppStore.setState({ activeTab: 'GCODE', gcodeCycleTimeMinutes: null });
});

function exportsWith(plot: HTMLDivElement | null) {
  return renderHook(() => useWorkbenchExports({ current: plot })).result.current;
}

describe('useWorkbenchExports', () => {
  it.each(['', 'G90\r\nG01 X10 (Ø12)\n'])('downloads %j as program.nc, byte for byte', async (text) => {
    vi.mocked(downloadBlob).mockResolvedValueOnce({ saved: true, fileName: 'program.nc' });
    await exportsWith(null).downloadProgramFile(text);
    const [blob, name] = vi.mocked(downloadBlob).mock.calls[0];
    expect(name).toBe('program.nc');
    expect(blob.type).toBe('text/plain;charset=utf-8');
    expect(Array.from(new Uint8Array(await blob.arrayBuffer()))).toEqual(Array.from(new TextEncoder().encode(text)));
    expect(toast.success).toHaveBeenCalledWith('G-Kod dosyası (.nc) başarıyla indirildi!');
  });

  it('shows the failure reason and no success when the program file did not land', async () => {
    vi.mocked(downloadBlob).mockResolvedValueOnce({ saved: false, reason: 'disk dolu' });
    await exportsWith(null).downloadProgramFile('G90');
    expect(toast.error).toHaveBeenCalledWith('Dosya kaydedilemedi: disk dolu');
    expect(toast.success).not.toHaveBeenCalled();
  });

  it('captures the plot box as cnc_takim_yolu and reports success, a lost file or a failed capture', async () => {
    const plot = document.createElement('div');
    vi.mocked(exportElementPng).mockResolvedValueOnce({ saved: true, fileName: 'cnc_takim_yolu.png' });
    await exportsWith(plot).exportToolpathPng();
    expect(exportElementPng).toHaveBeenCalledWith(plot, 'cnc_takim_yolu');
    expect(toast.success).toHaveBeenCalledWith('Takım yolu grafiği PNG olarak indirildi!');

    vi.mocked(exportElementPng).mockResolvedValueOnce({ saved: false, reason: 'salt okunur klasör' });
    await exportsWith(plot).exportToolpathPng();
    expect(toast.error).toHaveBeenCalledWith('Dosya kaydedilemedi: salt okunur klasör');

    vi.mocked(exportElementPng).mockRejectedValueOnce(new Error('canvas tainted'));
    await exportsWith(plot).exportToolpathPng();
    expect(toast.error).toHaveBeenCalledWith('Görsel kaydedilemedi.');
    expect(toast.success).toHaveBeenCalledTimes(1);
  });

  it('makes no file and no toast without the 2D plot box', async () => {
    await exportsWith(null).exportToolpathPng();
    expect(exportElementPng).not.toHaveBeenCalled();
    expect([toast.success, toast.error].map((fn) => vi.mocked(fn).mock.calls.length)).toEqual([0, 0]);
  });

  it.each([
    [28.824, 0.48, '0.5'],
    [78.51, 1.31, '1.3'],
    [0, 0, '0.0'],
  ])('hands %s s to costing as %s min, then opens the cost view', (seconds, minutes, shown) => {
    exportsWith(null).sendCycleTimeToCost(seconds);
    expect(useAppStore.getState().gcodeCycleTimeMinutes).toBe(minutes);
    expect(useAppStore.getState().activeTab).toBe('COST');
    expect(toast.success).toHaveBeenCalledWith(`İşleme süresi (${shown} dk) Maliyet sekmesine aktarıldı!`);
  });

  it('hands no time that is not finite', () => {
    exportsWith(null).sendCycleTimeToCost(Number.NaN);
    expect(useAppStore.getState()).toMatchObject({ gcodeCycleTimeMinutes: null, activeTab: 'GCODE' });
    expect(toast.error).toHaveBeenCalledWith(cycleTimeNotFiniteToast);
  });
});
