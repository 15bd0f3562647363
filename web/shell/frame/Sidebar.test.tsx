import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it } from 'vitest';
import { useAppStore } from '../store';
import { FrameWithStandInView, resetFrameState } from './frameTestSupport';

const sidebar = () => within(screen.getByRole('navigation', { name: 'Modüller' }));
const shownView = () => within(screen.getByRole('main'));

beforeEach(resetFrameState);

describe('sidebar, expanded', () => {
  it('shows home active, the Turkish upper-case group headings and every module label', () => {
    render(<FrameWithStandInView />);
    expect(sidebar().getByRole('button', { name: 'Ana Sayfa' })).toHaveAttribute('aria-current', 'page');
    expect(
      sidebar()
        .getAllByRole('heading')
        .map((heading) => heading.textContent),
    ).toEqual(['KALİTE & TOLERANS', 'İMALAT & TEZGÂH', 'YÖNETİM & RAPOR']);
    for (const label of ['SPC Kalite Analizi', 'CNC G-Kod & Strok', 'Proje & Ölçüm Arşivi', 'Geri Bildirim & İstek']) {
      expect(sidebar().getByText(label)).toBeVisible();
    }
    expect(sidebar().getByTitle('İletişim: destek@zorv-meridex.com.tr')).toHaveTextContent(
      'destek@zorv-meridex.com.tr',
    );
    expect(sidebar().getByRole('button', { name: 'SPC Kalite Analizi' })).not.toHaveAttribute('title');
  });
});

describe('sidebar, collapsed', () => {
  it('drops labels and headings, gives every button its tooltip and marks the active one with the bar', async () => {
    const user = userEvent.setup();
    render(<FrameWithStandInView />);
    await user.click(screen.getByRole('button', { name: 'SPC Kalite Analizi' }));
    await user.click(screen.getByRole('button', { name: 'Menüyü Daralt' }));

    expect(screen.getByRole('button', { name: 'Menüyü Genişlet' })).toHaveTextContent('▶');
    expect(sidebar().queryAllByRole('heading')).toHaveLength(0);
    expect(sidebar().queryByText('SPC Kalite Analizi')).toBeNull();
    expect(sidebar().getByTitle('Ana Sayfa')).toBeInTheDocument();
    expect(sidebar().getByTitle('İstek & Hata Bildirimi')).toBeInTheDocument();
    expect(sidebar().getByTitle('İletişim: destek@zorv-meridex.com.tr')).toBeInTheDocument();

    const spc = sidebar().getByTitle('SPC Kalite Analizi');
    expect(spc).toHaveAttribute('aria-current', 'page');
    expect(within(spc).getByTestId('active-bar')).toBeInTheDocument();
    expect(sidebar().getAllByTestId('active-bar')).toHaveLength(1);
  });

  it('shows no bar on the active feedback button', async () => {
    const user = userEvent.setup();
    render(<FrameWithStandInView />);
    await user.click(screen.getByRole('button', { name: 'Geri Bildirim & İstek' }));
    await user.click(screen.getByRole('button', { name: 'Menüyü Daralt' }));
    expect(sidebar().getByTitle('İstek & Hata Bildirimi')).toHaveAttribute('aria-current', 'page');
    expect(sidebar().queryByTestId('active-bar')).toBeNull();
  });
});

describe('view switch', () => {
  it('shows the chosen module and highlights only its button', async () => {
    const user = userEvent.setup();
    render(<FrameWithStandInView />);
    await user.click(screen.getByRole('button', { name: 'Diş & Kılavuz Tablosu' }));
    expect(await shownView().findByRole('heading', { name: 'Görünüm THREAD' })).toBeInTheDocument();
    expect(sidebar().getByRole('button', { name: 'Diş & Kılavuz Tablosu' })).toHaveAttribute('aria-current', 'page');
    expect(sidebar().getByRole('button', { name: 'Ana Sayfa' })).not.toHaveAttribute('aria-current');
  });

  it('keeps the view and its form values when the shown module is clicked again', async () => {
    const user = userEvent.setup();
    render(<FrameWithStandInView />);
    await user.click(screen.getByRole('button', { name: 'CNC Kesme & Güç' }));
    await shownView().findByRole('heading', { name: 'Görünüm MACHINING' });
    await user.type(shownView().getByRole('textbox', { name: 'Form alanı' }), '12.5');
    await user.click(screen.getByRole('button', { name: 'CNC Kesme & Güç' }));
    expect(shownView().getByRole('textbox', { name: 'Form alanı' })).toHaveValue('12.5');
  });

  it('creates the view afresh on every visit', async () => {
    const user = userEvent.setup();
    render(<FrameWithStandInView />);
    await user.type(shownView().getByRole('textbox', { name: 'Form alanı' }), 'x');
    await user.click(screen.getByRole('button', { name: 'Proje & Ölçüm Arşivi' }));
    await shownView().findByRole('heading', { name: 'Görünüm ARCHIVE' });
    await user.click(screen.getByRole('button', { name: 'Ana Sayfa' }));
    await shownView().findByRole('heading', { name: 'Görünüm HOME' });
    expect(shownView().getByRole('textbox', { name: 'Form alanı' })).toHaveValue('');
  });

  it('highlights no button for a tab outside the module keys', async () => {
    render(<FrameWithStandInView />);
    act(() => useAppStore.getState().setActiveTab('NOT_A_MODULE' as never));
    await shownView().findByRole('heading', { name: 'Görünüm NOT_A_MODULE' });
    expect(document.querySelectorAll('[aria-current]')).toHaveLength(0);
  });
});
