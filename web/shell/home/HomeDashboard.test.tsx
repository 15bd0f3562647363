import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { hostStorageAnswering } from '../../testing/hostStorage';
import { archiveStorageKey } from '../persistence/archive';
import { defaultReportMetadata, useAppStore, type ReportMetadata } from '../store';
import { toast } from '../toast';
import '../../testing/viewTestSetup';
import { HomeDashboard } from './HomeDashboard';

vi.mock('../toast');

const storedMetadata = () => JSON.parse(localStorage.getItem('hlv_operator_meta')!) as ReportMetadata;
const chip = () => screen.getByTitle('Operatör ve İstasyon Bilgilerini Düzenlemek İçin Tıklayın');
const dialog = () => within(screen.getByRole('dialog', { name: 'Operatör & İstasyon Profili' }));

function showHome(metadata: Partial<ReportMetadata> = {}) {
  useAppStore.setState({ activeTab: 'HOME', reportMetadata: { ...defaultReportMetadata, ...metadata } });
  return { user: userEvent.setup(), ...render(<HomeDashboard />) };
}

describe('archive card', () => {
  it.each([
    ['five records', JSON.stringify(Array.from({ length: 5 }, (_, i) => ({ id: `A${i}` }))), '5 Proje'],
    ['no archive', null, '0 Proje'],
    ['an unreadable archive', '{bozuk', '0 Proje'],
  ])('counts %s', (_case, text, tag) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    if (text !== null) localStorage.setItem(archiveStorageKey, text);
    showHome();
    expect(screen.getByRole('button', { name: /Proje Arşivi/ })).toHaveTextContent(tag);
  });
});

describe('module cards', () => {
  it.each([
    ['SPC & Kalite', 'SPC'],
    ['G-Kod & 3D Takım Yolu', 'GCODE'],
    ['Vida & Diş Tablosu', 'THREAD'],
    ['Proje Arşivi', 'ARCHIVE'],
  ])('%s opens %s', async (title, tab) => {
    const { user } = showHome();
    await user.click(screen.getByText(title));
    expect(useAppStore.getState().activeTab).toBe(tab);
  });
});

describe('operator profile', () => {
  it('shows the stored operator and shift on the chip and an old shift text as the first option', async () => {
    const { user } = showHome({ operator: 'Kalite Kontrol Birimi', shift: 'Vardiya 1 (Gündüz)' });
    expect(chip()).toHaveTextContent('KBKalite Kontrol BirimiVardiya 1');
    await user.click(chip());
    expect(dialog().getByLabelText('Vardiya')).toHaveValue('1. Vardiya (08:00 - 16:00)');
    await user.click(dialog().getByRole('button', { name: 'Kaydet' }));
    expect(storedMetadata().shift).toBe('1. Vardiya (08:00 - 16:00)');
  });

  it('saves trimmed values, keeps the lot and closes with the success toast', async () => {
    const { user } = showHome({ lot: 'LOT-9' });
    await user.click(chip());
    const name = dialog().getByLabelText('Operatör Adı');
    await user.clear(name);
    await user.type(name, '  Kalite Birimi  ');
    await user.selectOptions(dialog().getByLabelText('Vardiya'), '3. Vardiya (24:00 - 08:00)');
    await user.click(dialog().getByRole('button', { name: 'Kaydet' }));

    expect(storedMetadata()).toMatchObject({
      operator: 'Kalite Birimi',
      lot: 'LOT-9',
      shift: '3. Vardiya (24:00 - 08:00)',
    });
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(chip()).toHaveTextContent('KBKalite Birimi3. Vardiya');
    expect(toast.success).toHaveBeenCalledWith('Operatör ve istasyon profili güncellendi!');
  });

  it('refuses an operator name of blanks and stays open', async () => {
    const { user } = showHome();
    await user.click(chip());
    const name = dialog().getByLabelText('Operatör Adı');
    await user.clear(name);
    await user.type(name, '   {Enter}');
    await user.click(dialog().getByRole('button', { name: 'Kaydet' }));
    expect(toast.error).toHaveBeenCalledWith('Lütfen operatör adını giriniz.');
    expect(screen.getByRole('dialog')).toBeInTheDocument();
    expect(localStorage.getItem('hlv_operator_meta')).toBeNull();
  });

  it.each([
    {
      refusal: 'the quota',
      prepare: () =>
        vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        }),
      message: 'Profil kaydedilemedi: yerel depolama alanı dolu.',
    },
    {
      refusal: 'a full disk under the storage folder',
      prepare: () => hostStorageAnswering({ keeps: false, reason: 'diskte yer kalmadı' }),
      message: 'Profil kaydedilemedi: diskte yer kalmadı.',
    },
  ])(
    'says why a profile $refusal refused will not be kept, instead of claiming success',
    async ({ prepare, message }) => {
      const { user } = showHome();
      prepare();
      await user.click(chip());
      await user.clear(dialog().getByLabelText('Operatör Adı'));
      await user.type(dialog().getByLabelText('Operatör Adı'), 'ilk şef');
      await user.click(dialog().getByRole('button', { name: 'Kaydet' }));
      await waitFor(() => expect(toast.error).toHaveBeenCalledWith(message));
      expect(toast.success).not.toHaveBeenCalled();
      expect(screen.queryByRole('dialog')).toBeNull();
      expect(chip()).toHaveTextContent('IŞilk şef');
    },
  );

  it('holds the keyboard while open: Tab goes round its controls and Enter opens no card behind it', async () => {
    const { user } = showHome({ operator: 'Ayşe Kaya' });
    await user.click(chip());
    const panel = screen.getByRole('dialog', { name: 'Operatör & İstasyon Profili' });
    const name = dialog().getByLabelText('Operatör Adı');
    expect(name).toHaveFocus();
    await user.clear(name);
    await user.type(name, 'Yeni Ad');
    // Eight controls: round once and a little further, each step inside the dialog.
    for (let step = 0; step < 10; step++) {
      await user.tab();
      expect(panel).toContainElement(document.activeElement as HTMLElement);
    }
    expect(dialog().getByLabelText('Tezgâh Kodu')).toHaveFocus();
    await user.keyboard('{Enter}');
    expect(useAppStore.getState().activeTab).toBe('HOME');
    expect(dialog().getByLabelText('Operatör Adı')).toHaveValue('Yeni Ad');

    act(() => dialog().getByRole('button', { name: 'Kapat' }).focus());
    await user.tab({ shift: true });
    expect(dialog().getByRole('button', { name: 'Kaydet' })).toHaveFocus();
    await user.tab();
    expect(dialog().getByRole('button', { name: 'Kapat' })).toHaveFocus();
  });

  it('gives the focus back to the chip when it closes', async () => {
    const { user } = showHome();
    await user.click(chip());
    await user.click(dialog().getByRole('button', { name: 'İptal' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(chip()).toHaveFocus();
  });

  it('keeps typed values over a cancel until the view is left; Escape does not close', async () => {
    const { user, unmount } = showHome({ operator: 'Ayşe Kaya' });
    await user.click(chip());
    await user.clear(dialog().getByLabelText('Operatör Adı'));
    await user.type(dialog().getByLabelText('Operatör Adı'), 'Yeni Ad');
    await user.keyboard('{Escape}');
    expect(screen.getByRole('dialog')).toBeInTheDocument();
    await user.click(dialog().getByRole('button', { name: 'İptal' }));
    await user.click(chip());
    expect(dialog().getByLabelText('Operatör Adı')).toHaveValue('Yeni Ad');
    await user.click(dialog().getByRole('button', { name: 'Kapat' }));
    unmount();

    const again = showHome({ operator: 'Ayşe Kaya' });
    await again.user.click(chip());
    expect(dialog().getByLabelText('Operatör Adı')).toHaveValue('Ayşe Kaya');
    expect(localStorage.getItem('hlv_operator_meta')).toBeNull();
  });
});
