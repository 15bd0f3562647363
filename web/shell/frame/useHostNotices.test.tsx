import { render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FrameWithStandInView, resetFrameState } from './frameTestSupport';

const hostGiving = (notices: unknown) => {
  const take = vi.fn(async () => notices);
  Object.defineProperty(window, 'meridexHostNotices', { value: { take }, configurable: true });
  return take;
};

beforeEach(resetFrameState);
afterEach(() => {
  delete (window as { meridexHostNotices?: unknown }).meridexHostNotices;
});

describe('host notices at start-up', () => {
  it('names the rescue copy, or where the damaged file was kept or why it could not be, and says a restart may have lost a change', async () => {
    const take = hostGiving([
      { kind: 'storageRescued', fileName: 'yerel_depolama_kurtarma_2026-12-17.sqlite3' },
      { kind: 'storageKept', reason: 'diskte yer kalmadı', keptAs: '/ev/veri/meridex_app_0.localstorage.hasarli-1' },
      { kind: 'storageAtRisk', reason: 'yazma izni yok', database: '/ev/veri/meridex_app_0.localstorage' },
      { kind: 'pageRestarted' },
    ]);
    render(<FrameWithStandInView />);
    expect(
      await screen.findByText(
        'Yerel depolama dosyası hasarlı bulundu; arşiv ve ayarlar boş başladı. Hasarlı dosya kurtarma kopyası olarak indirme klasörüne kaydedildi: yerel_depolama_kurtarma_2026-12-17.sqlite3',
      ),
    ).toBeInTheDocument();
    expect(
      screen.getByText(
        'Yerel depolama dosyası hasarlı bulundu; arşiv ve ayarlar boş başladı. Kurtarma kopyası indirme klasörüne yazılamadı (diskte yer kalmadı); hasarlı dosya şurada saklandı: /ev/veri/meridex_app_0.localstorage.hasarli-1',
      ),
    ).toBeInTheDocument();
    expect(
      screen.getByText(
        'Yerel depolama dosyası hasarlı bulundu; arşiv ve ayarlar boş başladı. Kurtarma kopyası indirme klasörüne yazılamadı (yazma izni yok) ve hasarlı dosya yerinden alınamadı: /ev/veri/meridex_app_0.localstorage',
      ),
    ).toBeInTheDocument();
    expect(
      screen.getByText(
        'Sayfa beklenmedik biçimde kapandı ve yeniden başlatıldı; son anda yapılan bir değişiklik kaybolmuş olabilir.',
      ),
    ).toBeInTheDocument();
    expect(take).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['no notice', []],
    ['an answer that is not a list', { kind: 'pageRestarted' }],
    ['entries without a kind and a kind this page does not know', [null, 'pageRestarted', { kind: 'yeni' }]],
  ])('shows nothing for %s', async (_case, notices) => {
    const take = hostGiving(notices);
    render(<FrameWithStandInView />);
    await vi.waitFor(() => expect(take).toHaveBeenCalled());
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(document.querySelectorAll('[data-sonner-toast]')).toHaveLength(0);
  });
});
