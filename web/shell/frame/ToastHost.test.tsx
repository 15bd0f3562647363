import { act, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { useAppStore } from '../store';
import type { ThemeId } from '../theme/themeId';
import { toast } from '../toast';
import { resetFrameState } from './frameTestSupport';
import { ToastHost } from './ToastHost';
import { useModalPresence } from '../ui/modalPresence';

function Dialog({ open }: { open: boolean }) {
  useModalPresence(open);
  return null;
}

beforeEach(resetFrameState);

async function raiseToast(theme: ThemeId, message: string) {
  useAppStore.setState({ theme });
  render(<ToastHost />);
  act(() => toast.success(message));
  return screen.findByText(message);
}

describe('toast host', () => {
  it.each([
    ['theme-light', 'light'],
    ['theme-navy', 'dark'],
    ['theme-black', 'dark'],
  ] as const)('uses the %s scheme %s', async (theme, scheme) => {
    const shown = await raiseToast(theme, `Kaydedildi (${theme}).`);
    const toaster = shown.closest('[data-sonner-toaster]');
    expect(toaster).toHaveAttribute('data-theme', scheme);
    expect(toaster).toHaveAttribute('data-y-position', 'top');
    expect(toaster).toHaveAttribute('data-x-position', 'right');
  });

  it('shows each kind in rich colours with a close button named in Turkish', async () => {
    render(<ToastHost />);
    act(() => {
      toast.success('Başarılı.');
      toast.info('Bilgi.');
      toast.error('Hata.');
    });
    for (const [message, kind] of [
      ['Başarılı.', 'success'],
      ['Bilgi.', 'info'],
      ['Hata.', 'error'],
    ]) {
      const item = (await screen.findByText(message)).closest<HTMLElement>('[data-sonner-toast]')!;
      expect(item).toHaveAttribute('data-type', kind);
      expect(item).toHaveAttribute('data-rich-colors', 'true');
      expect(await within(item).findByRole('button', { name: 'Kapat' })).toHaveAttribute('data-close-button');
    }
    expect(screen.queryByRole('button', { name: 'Close toast' })).toBeNull();
  });

  it('moves the toasts to the bottom while a modal dialog is open, and back when it closes', async () => {
    const view = render(
      <>
        <ToastHost />
        <Dialog open />
      </>,
    );
    act(() => toast.info('Ölçüm alındı.'));
    const toaster = () => screen.getByText('Ölçüm alındı.').closest('[data-sonner-toaster]');
    await screen.findByText('Ölçüm alındı.');
    expect(toaster()).toHaveAttribute('data-y-position', 'bottom');
    view.rerender(
      <>
        <ToastHost />
        <Dialog open={false} />
      </>,
    );
    expect(toaster()).toHaveAttribute('data-y-position', 'top');
    // The toast was drawn anew in the top list: its new close button is renamed too.
    expect(await screen.findByRole('button', { name: 'Kapat' })).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Close toast' })).toBeNull();
  });
});
