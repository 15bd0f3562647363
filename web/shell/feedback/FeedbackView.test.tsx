import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { developerContactAddress } from '../settings';
import { toast } from '../toast';
import { clipboardWriteText as writeText } from '../../testing/viewTestSetup';
import { FeedbackView } from './FeedbackView';

vi.mock('../toast');

// Stands in for the host's mail hand-over.
const open = vi.fn();
beforeEach(() => {
  vi.stubGlobal('open', open);
});

const describeAs = (text: string) => fireEvent.change(screen.getByLabelText('Açıklama'), { target: { value: text } });
const click = (name: string) => fireEvent.click(screen.getByRole('button', { name }));

describe('FeedbackView', () => {
  it('starts empty with "Yeni Özellik" selected; the pill follows the chosen type', () => {
    render(<FeedbackView />);
    expect(screen.getByRole('button', { name: 'Yeni Özellik' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByLabelText('Açıklama')).toHaveValue('');
    click('Genel Görüş');
    expect(screen.getByRole('button', { name: 'Genel Görüş' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getAllByText('Genel Görüş')).toHaveLength(2);
    expect(screen.getByText(developerContactAddress)).toBeInTheDocument();
    expect(screen.getByPlaceholderText('Örn: CNC freze tork hesabı önerisi')).toBeInTheDocument();
  });

  it.each([
    ['Panoya Kopyala', 'Lütfen bir açıklama metni giriniz.'],
    ['E-posta Uygulamasıyla Gönder', 'Lütfen açıklama alanını doldurunuz.'],
  ])('refuses "%s" for a blank-only description', async (button, message) => {
    render(<FeedbackView />);
    describeAs(' \n\t ');
    click(button);
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith(message));
    expect(writeText).not.toHaveBeenCalled();
    expect(open).not.toHaveBeenCalled();
  });

  it('shows the success toast only once the clipboard write has completed', async () => {
    let finishWrite = () => {};
    writeText.mockReturnValue(new Promise<void>((resolve) => (finishWrite = resolve)));
    render(<FeedbackView />);
    click('Hata Bildirimi');
    describeAs('Kesme hızı hatalı');
    click('Panoya Kopyala');
    expect(writeText.mock.calls[0][0].split('\n')[0]).toBe('Bildirim Türü: Hata Bildirimi');
    await Promise.resolve();
    expect(toast.success).not.toHaveBeenCalled();
    finishWrite();
    await waitFor(() =>
      expect(toast.success).toHaveBeenCalledWith('Bildirim panoya kopyalandı! E-postanıza yapıştırabilirsiniz.'),
    );
  });

  it.each([
    ['a refused write', () => writeText.mockRejectedValue(new DOMException('izin yok', 'NotAllowedError'))],
    [
      'no clipboard at all',
      () => Object.defineProperty(navigator, 'clipboard', { value: undefined, configurable: true }),
    ],
  ])('reports %s as an error and no success', async (_case, breakClipboard) => {
    breakClipboard();
    render(<FeedbackView />);
    describeAs('Kesme hızı hatalı');
    click('Panoya Kopyala');
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Panoya kopyalanamadı.'));
    expect(toast.success).not.toHaveBeenCalled();
  });

  it('opens the mail address in a new window without a toast and keeps the form', () => {
    render(<FeedbackView />);
    fireEvent.change(screen.getByLabelText('Konu Başlığı'), { target: { value: 'Tork' } });
    describeAs('Kesme hızı hatalı');
    click('E-posta Uygulamasıyla Gönder');
    expect(open).toHaveBeenCalledWith(
      `mailto:${developerContactAddress}?subject=%5BZORV%5D%20Yeni%20%C3%96zellik%20-%20Tork&body=` +
        'G%C3%B6nderen%3A%20%0A%0AKesme%20h%C4%B1z%C4%B1%20hatal%C4%B1',
      '_blank',
    );
    expect(toast.success).not.toHaveBeenCalled();
    expect(toast.error).not.toHaveBeenCalled();
    expect(screen.getByLabelText('Açıklama')).toHaveValue('Kesme hızı hatalı');
  });

  it.each([
    ['the mail program took it', { opened: true }, []],
    [
      'no mail program took it',
      { opened: false, reason: 'No application is registered as handling this file' },
      ['E-posta uygulaması açılamadı; bildirimi "Panoya Kopyala" ile kopyalayıp e-postanıza yapıştırabilirsiniz.'],
    ],
  ])('in the desktop host, hands the address over and says when %s', async (_case, outcome, errors) => {
    const handOver = vi.fn().mockResolvedValue(outcome);
    vi.stubGlobal('meridexHandoff', { open: handOver });
    render(<FeedbackView />);
    describeAs('Kesme hızı hatalı');
    click('E-posta Uygulamasıyla Gönder');
    await waitFor(() =>
      expect(handOver).toHaveBeenCalledWith(expect.stringMatching(/^mailto:.*Kesme%20h%C4%B1z%C4%B1/)),
    );
    // The answer settles: whatever it leads to has happened.
    await act(() => Promise.resolve());
    expect(vi.mocked(toast.error).mock.calls.map(([message]) => message)).toEqual(errors);
    expect(open).not.toHaveBeenCalled();
    expect(toast.success).not.toHaveBeenCalled();
    expect(screen.getByLabelText('Açıklama')).toHaveValue('Kesme hızı hatalı');
  });
});
