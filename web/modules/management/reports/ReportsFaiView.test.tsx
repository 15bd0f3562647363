import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { exportFaiProtocolPdf } from '../../../documents';
import { reportMetadataStorageKey } from '../../../shell/persistence/reportMetadataStorage';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { hostStorageAnswering } from '../../../testing/hostStorage';
import '../../../testing/viewTestSetup';
import { ReportsFaiView } from './ReportsFaiView';

vi.mock('../../../shell/toast');
vi.mock('../../../documents', async (original) => ({
  ...(await original<typeof import('../../../documents')>()),
  exportFaiProtocolPdf: vi.fn(async () => ({ saved: true, fileName: 'fai_muayene_protokolu_lot.pdf' })),
}));
const pdfMock = vi.mocked(exportFaiProtocolPdf);

const lotBox = () => screen.getByLabelText('İş Emri / Parti / Lot No') as HTMLInputElement;
const click = (name: string | RegExp) => userEvent.click(screen.getByRole('button', { name }));
const pill = () => screen.getByText(/^(Onay Bekleniyor|Seri Üretim Onaylandı) \(/);
const storedMetadata = () => JSON.parse(localStorage.getItem(reportMetadataStorageKey) ?? 'null');

describe('FAI checklist', () => {
  it('starts at 4 of 5 and approves when item 4 is ticked', async () => {
    render(<ReportsFaiView />);
    expect(pill()).toHaveTextContent('Onay Bekleniyor (4/5)');
    expect(screen.getByText('Muayene Kontrol Maddeleri (4/5 Onaylandı)')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('checkbox', { name: 'CNC ofset düzeltmeleri tezgâh hafızasına işlendi.' }));
    expect(pill()).toHaveTextContent('Seri Üretim Onaylandı (5/5)');
  });

  it.each([
    ['Tümünü Kaldır', 'Onay Bekleniyor (0/5)'],
    ['Tümünü Onayla', 'Seri Üretim Onaylandı (5/5)'],
  ])('%s gives %s', async (button, text) => {
    render(<ReportsFaiView />);
    await click(button);
    expect(pill()).toHaveTextContent(text);
    expect(toast.success).not.toHaveBeenCalled();
  });

  it('loses its ticks when the view is left', async () => {
    const { unmount } = render(<ReportsFaiView />);
    await click('Tümünü Onayla');
    unmount();
    render(<ReportsFaiView />);
    expect(pill()).toHaveTextContent('Onay Bekleniyor (4/5)');
  });
});

describe('report header', () => {
  it('prints the edited lot without storing it; a new visit shows the stored lot', async () => {
    const { unmount } = render(<ReportsFaiView />);
    fireEvent.change(lotBox(), { target: { value: 'LOT-<77>' } });
    expect(screen.getByText('LOT-<77>')).toBeInTheDocument();
    await click('FAI PDF İndir');
    expect(pdfMock).toHaveBeenCalledWith(expect.objectContaining({ lot: 'LOT-<77>' }), expect.any(Array));
    expect(toast.success).toHaveBeenCalledWith('Resmi FAI İlk Parça Onay Protokolü PDF olarak indirildi!');
    expect(useAppStore.getState().reportMetadata.lot).toBe('LOT-2026-X1');
    unmount();
    render(<ReportsFaiView />);
    expect(lotBox().value).toBe('LOT-2026-X1');
  });

  it('stores the four texts as typed, keeping title and shift, then announces the protocol', async () => {
    render(<ReportsFaiView />);
    fireEvent.change(lotBox(), { target: { value: ' L-9 ' } });
    fireEvent.change(screen.getByLabelText('Firma / İmalat Atölyesi Ünvanı'), { target: { value: '' } });
    await click(/Kaydet & FAI Raporu İndir/);
    expect(storedMetadata()).toMatchObject({ lot: ' L-9 ', company: '', shift: 'Vardiya 1 (Gündüz)' });
    expect(vi.mocked(toast.success).mock.calls.map(([text]) => text)).toEqual([
      'Kurumsal rapor üst bilgileri başarıyla kaydedildi!',
      'Bilgiler kaydedildi ve FAI Raporu PDF olarak indirildi!',
    ]);
  });

  it('stores the header and prints the protocol once for a double click', async () => {
    render(<ReportsFaiView />);
    await userEvent.dblClick(screen.getByRole('button', { name: /Kaydet & FAI Raporu İndir/ }));
    await waitFor(() => expect(toast.success).toHaveBeenCalledTimes(2));
    expect(pdfMock).toHaveBeenCalledTimes(1);
    expect(vi.mocked(toast.success).mock.calls.map(([text]) => text)).toEqual([
      'Kurumsal rapor üst bilgileri başarıyla kaydedildi!',
      'Bilgiler kaydedildi ve FAI Raporu PDF olarak indirildi!',
    ]);
  });

  it.each([
    {
      refusal: 'the quota',
      prepare: () =>
        vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        }),
      reason: 'yerel depolama alanı dolu.',
    },
    {
      refusal: 'a storage folder that cannot be created',
      prepare: () => hostStorageAnswering({ keeps: false, reason: 'depolama klasörü oluşturulamadı (yazma izni yok)' }),
      reason: 'depolama klasörü oluşturulamadı (yazma izni yok).',
    },
  ])(
    'says why the header $refusal refused will not be kept, and does not claim it was',
    async ({ prepare, reason }) => {
      prepare();
      render(<ReportsFaiView />);
      fireEvent.change(lotBox(), { target: { value: 'L-10' } });
      await click(/Kaydet & FAI Raporu İndir/);
      await waitFor(() =>
        expect(toast.error).toHaveBeenCalledWith(
          `Rapor üst bilgileri kaydedilemedi (yalnızca bu oturumda geçerli): ${reason}`,
        ),
      );
      await waitFor(() => expect(toast.success).toHaveBeenCalledTimes(1));
      expect(toast.success).toHaveBeenCalledWith('Resmi FAI İlk Parça Onay Protokolü PDF olarak indirildi!');
      expect(useAppStore.getState().reportMetadata.lot).toBe('L-10');
    },
  );

  it.each([
    [
      'FAI PDF İndir',
      () => pdfMock.mockRejectedValueOnce(new Error('capture')),
      'FAI PDF oluşturulurken hata meydana geldi.',
    ],
    [
      /Kaydet & FAI Raporu İndir/,
      () => pdfMock.mockRejectedValueOnce(new Error('capture')),
      'FAI PDF oluşturulurken hata meydana geldi.',
    ],
    [
      'FAI PDF İndir',
      () => pdfMock.mockResolvedValueOnce({ saved: false, reason: 'disk dolu' }),
      'Dosya kaydedilemedi: disk dolu',
    ],
  ])('%s reports a failed protocol', async (button, arrange, message) => {
    arrange();
    render(<ReportsFaiView />);
    await click(button);
    expect(toast.error).toHaveBeenCalledWith(message);
    expect(toast.success).not.toHaveBeenCalledWith(expect.stringMatching(/PDF olarak indirildi/));
  });

  it('goes back to SPC', async () => {
    render(<ReportsFaiView />);
    await click('SPC Analizine Dön');
    expect(useAppStore.getState().activeTab).toBe('SPC');
  });
});
