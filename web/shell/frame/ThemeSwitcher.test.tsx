import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { engineTakingBackWrites, hostStorageAnswering } from '../../testing/hostStorage';
import { useAppStore } from '../store';
import { FrameWithStandInView, resetFrameState } from './frameTestSupport';

const popOver = () => screen.queryByRole('group', { name: 'Tema seçimi' });
const optionLabels = () =>
  within(popOver()!)
    .getAllByRole('button')
    .map((button) => button.textContent);

beforeEach(resetFrameState);
afterEach(() => vi.restoreAllMocks());

describe('theme switcher', () => {
  it('opens under the pointer with "Açık" first and the current theme highlighted', async () => {
    const user = userEvent.setup();
    render(<FrameWithStandInView />);
    expect(popOver()).toBeNull();
    await user.hover(screen.getByRole('button', { name: 'Tema' }));
    expect(optionLabels()).toEqual(['Açık', 'Lacivert', 'Siyah']);
    expect(screen.getByRole('button', { name: 'Lacivert' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('button', { name: 'Açık' })).toHaveAttribute('aria-pressed', 'false');
    await user.unhover(screen.getByRole('button', { name: 'Tema' }));
    await waitFor(() => expect(popOver()).toBeNull());
  });

  it('keeps the pop-over the pointer opened on the first click, then toggles with clicks', async () => {
    const user = userEvent.setup();
    render(<FrameWithStandInView />);
    const button = screen.getByRole('button', { name: 'Tema' });
    await user.hover(button);
    await user.click(button);
    expect(popOver()).not.toBeNull();
    await user.click(button);
    await waitFor(() => expect(popOver()).toBeNull());
    await user.click(button);
    expect(popOver()).not.toBeNull();
  });

  it('applies, stores and closes on a choice, and highlights it next time', async () => {
    const user = userEvent.setup();
    render(<FrameWithStandInView />);
    const button = screen.getByRole('button', { name: 'Tema' });
    await user.hover(button);
    await user.click(screen.getByRole('button', { name: 'Siyah' }));
    await waitFor(() => expect(document.documentElement.className).toBe('theme-black'));
    expect(localStorage.getItem('hlv_theme')).toBe('theme-black');
    await waitFor(() => expect(popOver()).toBeNull());
    await user.unhover(button);
    await user.hover(button);
    expect(screen.getByRole('button', { name: 'Siyah' })).toHaveAttribute('aria-pressed', 'true');
  });

  const chooseLight = async (user: ReturnType<typeof userEvent.setup>) => {
    await user.hover(screen.getByRole('button', { name: 'Tema' }));
    await user.click(screen.getByRole('button', { name: 'Açık' }));
  };
  const expectThemeUnchanged = () => {
    expect(useAppStore.getState().theme).toBe('theme-navy');
    expect(document.documentElement.className).toBe('theme-navy');
    expect(localStorage.getItem('hlv_theme')).toBeNull();
    expect(popOver()).not.toBeNull();
  };

  it('keeps the theme and the pop-over when the quota refuses the choice, and says why in Turkish', async () => {
    const user = userEvent.setup();
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    });
    render(<FrameWithStandInView />);
    await chooseLight(user);
    expect(await screen.findByText('Tema kaydedilemedi: yerel depolama alanı dolu.')).toBeInTheDocument();
    expectThemeUnchanged();
  });

  it('keeps the theme when the engine takes the write back, though the host said yes', async () => {
    const user = userEvent.setup();
    hostStorageAnswering({ keeps: true });
    engineTakingBackWrites();
    render(<FrameWithStandInView />);
    await chooseLight(user);
    expect(await screen.findByText('Tema kaydedilemedi: yerel depolama yazılanı tutmadı.')).toBeInTheDocument();
    expectThemeUnchanged();
  });

  it('asks about each choice: refused once storage went bad after start, taken once it recovered', async () => {
    const user = userEvent.setup();
    const check = hostStorageAnswering({ keeps: true });
    render(<FrameWithStandInView />);
    await waitFor(() => expect(check).toHaveBeenCalledTimes(1));
    check.mockResolvedValue({ keeps: false, reason: 'depolama dosyasına yazma izni yok' } as never);
    await chooseLight(user);
    expect(await screen.findByText('Tema kaydedilemedi: depolama dosyasına yazma izni yok.')).toBeInTheDocument();
    expectThemeUnchanged();
    check.mockResolvedValue({ keeps: true } as never);
    await user.click(screen.getByRole('button', { name: 'Açık' }));
    await waitFor(() => expect(document.documentElement.className).toBe('theme-light'));
    expect(localStorage.getItem('hlv_theme')).toBe('theme-light');
    expect(screen.getAllByText(/^Tema kaydedilemedi/)).toHaveLength(1);
  });

  it('says once at start-up that changes cannot be kept, then refuses the theme with the same reason', async () => {
    const user = userEvent.setup();
    const check = hostStorageAnswering({ keeps: false, reason: 'depolama klasörü salt okunur' });
    render(<FrameWithStandInView />);
    const notice = 'Bu oturumdaki değişiklikler kaydedilemeyecek: depolama klasörü salt okunur.';
    expect(await screen.findByText(notice)).toBeInTheDocument();
    await chooseLight(user);
    expect(await screen.findByText('Tema kaydedilemedi: depolama klasörü salt okunur.')).toBeInTheDocument();
    expectThemeUnchanged();
    expect(screen.getAllByText(notice)).toHaveLength(1);
    expect(check).toHaveBeenCalledTimes(2);
  });
});

describe('theme at start-up', () => {
  it('puts the stored theme on the html element after the first render, writing nothing', () => {
    useAppStore.setState({ theme: 'theme-light' });
    render(<FrameWithStandInView />);
    expect(document.documentElement.className).toBe('theme-light');
    expect(localStorage.length).toBe(0);
  });
});
