import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { exportElementPng } from '../../../documents';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { kpiTile } from '../../../testing/viewTestSetup';
import { SurfaceRoughnessView } from './SurfaceRoughnessView';

vi.mock('../../../shell/toast');
vi.mock('../../../documents', async (original) => ({ ...(await original()), exportElementPng: vi.fn() }));

// The hand-over starts from the surface tab, so switching to cutting data is a change.
beforeEach(() => useAppStore.setState({ activeTab: 'SURFACE' }));

const type = (label: string, text: string) =>
  fireEvent.change(screen.getByLabelText(label), { target: { value: text } });
const cards = () =>
  ['Aritmetik Ortalama (Ra)', 'Tepe-Vadi Yüksekliği (Rz / Rth)', 'ISO Pürüzlülük Sınıfı'].map(kpiTile);
const pngButton = () => screen.getByRole('button', { name: 'PNG İndir' });

describe('SurfaceRoughnessView', () => {
  it('opens with the defaults computed: Ra 0.88, Rth 3.52, N7, safe feed 0.202', () => {
    render(<SurfaceRoughnessView />);
    expect(cards()).toEqual([
      { value: '0.88', unit: 'µm', sublabel: 'Yüzey Kalite İndeksi' },
      { value: '3.52', unit: 'µm', sublabel: 'Maksimum Pürüzlülük' },
      { value: 'N7', unit: '', sublabel: 'Standart Hassas Talaşlı İmalat' },
    ]);
    expect(screen.getByText('f_max ≤ 0.202 mm/dev')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '0.8' })).toHaveAttribute('aria-pressed', 'true');
  });

  it('follows the radius, shows the safe feed rounded down, and keeps the last result for refused input', async () => {
    const { container } = render(<SurfaceRoughnessView />);
    await userEvent.click(screen.getByRole('button', { name: '0.4' }));
    expect(cards()).toEqual([
      { value: '1.76', unit: 'µm', sublabel: 'Yüzey Kalite İndeksi' },
      { value: '7.03', unit: 'µm', sublabel: 'Maksimum Pürüzlülük' },
      { value: 'N8', unit: '', sublabel: 'Normal Torna / Freze Bitirme' },
    ]);
    expect(screen.getByText('f_max ≤ 0.143 mm/dev')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: '1.2' }));
    expect(screen.getByText('f_max ≤ 0.247 mm/dev')).toBeInTheDocument();
    const shown = cards();
    for (const [label, text] of [
      ['İlerleme f (mm/dev)', ''],
      ['İlerleme f (mm/dev)', '0'],
      ['İlerleme f (mm/dev)', '-0.2'],
      ['İlerleme f (mm/dev)', '1e400'],
      ['Hedef Ra Değeri (µm)', 'abc'],
      ['Hedef Ra Değeri (µm)', '-1'],
      ['Hedef Ra Değeri (µm)', '1e308'],
    ]) {
      type(label, text);
      expect(cards(), `${label} ${text}`).toEqual(shown);
    }
    expect(container.textContent).not.toMatch(/NaN|Infinity/);
  });

  it('follows radius and target with the safe feed, and sends it, while the feed field is empty', async () => {
    render(<SurfaceRoughnessView />);
    type('İlerleme f (mm/dev)', '');
    await userEvent.click(screen.getByRole('button', { name: '0.4' }));
    expect(screen.getByText('f_max ≤ 0.143 mm/dev')).toBeInTheDocument();
    // The cards keep radius 0.8, marked as belonging to other input.
    const reason = 'Lütfen İlerleme f (mm/dev) alanına geçerli bir sayı giriniz.';
    expect(screen.getByRole('group', { description: reason })).toHaveTextContent('0.88µm');
    type('Hedef Ra Değeri (µm)', '0.8');
    expect(screen.getByText('f_max ≤ 0.101 mm/dev')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Bu İlerlemeyi Kesme Sekmesine Aktar' }));
    expect(useAppStore.getState().machiningFeedPayload).toBe(0.101);
    expect(toast.success).toHaveBeenCalledWith('Güvenli ilerleme (f=0.101) Kesme sekmesine aktarıldı!');
  });

  it('marks the safe feed of an earlier target and does not send it', async () => {
    render(<SurfaceRoughnessView />);
    type('Hedef Ra Değeri (µm)', '');
    await userEvent.click(screen.getByRole('button', { name: '0.4' }));
    expect(screen.getByText('f_max ≤ 0.202 mm/dev')).toBeInTheDocument();
    const reason = 'Lütfen Hedef Ra Değeri (µm) alanına geçerli bir sayı giriniz.';
    expect(screen.getAllByRole('status').map((note) => note.textContent)).toEqual([reason, reason]);
    const send = screen.getByRole('button', { name: 'Bu İlerlemeyi Kesme Sekmesine Aktar' });
    expect(send).toBeDisabled();
    type('Hedef Ra Değeri (µm)', '1.6');
    expect(screen.queryByRole('status')).toBeNull();
    expect(send).toBeEnabled();
    expect(screen.getByText('f_max ≤ 0.143 mm/dev')).toBeInTheDocument();
  });

  it.each([
    ['İlerleme f (mm/dev)', '3e9'],
    ['İlerleme f (mm/dev)', '1e200'],
    ['Hedef Ra Değeri (µm)', '1e308'],
  ])('refuses %s %s, whose figures would be too large to show', (label, text) => {
    const { container } = render(<SurfaceRoughnessView />);
    type(label, text);
    expect(cards()[0]).toEqual({ value: '0.88', unit: 'µm', sublabel: 'Yüzey Kalite İndeksi' });
    expect(screen.getAllByRole('status')[0]).toHaveTextContent('Girilen değerler çok büyük: sonuç gösterilemiyor.');
    expect(container.textContent).not.toMatch(/e[+-]\d|Infinity|NaN/);
  });

  it('sends the safe feed, rounded down, to cutting data', async () => {
    render(<SurfaceRoughnessView />);
    await userEvent.click(screen.getByRole('button', { name: '1.2' }));
    await userEvent.click(screen.getByRole('button', { name: 'Bu İlerlemeyi Kesme Sekmesine Aktar' }));
    expect(useAppStore.getState()).toMatchObject({ machiningFeedPayload: 0.247, activeTab: 'MACHINING' });
    expect(toast.success).toHaveBeenCalledWith('Güvenli ilerleme (f=0.247) Kesme sekmesine aktarıldı!');
  });

  it('saves the chart box as yuzey_profil_ra_0.88.png; the toast follows what the download reports', async () => {
    render(<SurfaceRoughnessView />);
    vi.mocked(exportElementPng).mockResolvedValueOnce({ saved: true, fileName: 'yuzey_profil_ra_0.88.png' });
    await userEvent.click(pngButton());
    const [element, name] = vi.mocked(exportElementPng).mock.calls[0];
    expect(name).toBe('yuzey_profil_ra_0.88.png');
    expect(element.contains(screen.getByText('İlerleme f (mm/dev)'))).toBe(false);
    expect(toast.success).toHaveBeenCalledWith('Yüzey profili grafiği PNG olarak indirildi!');

    vi.mocked(exportElementPng).mockResolvedValueOnce({ saved: false, reason: 'Disk dolu' });
    await userEvent.click(pngButton());
    expect(toast.error).toHaveBeenLastCalledWith('Dosya kaydedilemedi: Disk dolu');

    vi.mocked(exportElementPng).mockRejectedValueOnce(new Error('canvas'));
    await userEvent.click(pngButton());
    expect(toast.error).toHaveBeenLastCalledWith('Görsel kaydedilemedi.');
    expect(toast.success).toHaveBeenCalledTimes(1);
  });
});
