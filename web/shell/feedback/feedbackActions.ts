import { openOnDesktop } from '../desktopHandoff';
import { developerContactAddress } from '../settings';
import { toast } from '../toast';
import { hasDescription, type FeedbackForm } from './feedbackForm';
import { feedbackClipboardText, feedbackMailUrl } from './feedbackTexts';

/** Places the feedback on the clipboard; the success toast comes only after the write completed. */
export async function copyFeedbackToClipboard(form: FeedbackForm): Promise<void> {
  if (!hasDescription(form)) {
    toast.error('Lütfen bir açıklama metni giriniz.');
    return;
  }
  try {
    // navigator.clipboard is missing outside a secure context: that fails like a refused write.
    await navigator.clipboard.writeText(feedbackClipboardText(form));
  } catch {
    toast.error('Panoya kopyalanamadı.');
    return;
  }
  toast.success('Bildirim panoya kopyalandı! E-postanıza yapıştırabilirsiniz.');
}

/**
 * Asks for a new mail message; the host hands the address to the desktop's mail program. When no
 * program takes it (none set up, or the message too long for one), the clipboard is the way left.
 */
export async function sendFeedbackEmail(form: FeedbackForm): Promise<void> {
  if (!hasDescription(form)) {
    toast.error('Lütfen açıklama alanını doldurunuz.');
    return;
  }
  const outcome = await openOnDesktop(feedbackMailUrl(form, developerContactAddress));
  if (!outcome.opened) {
    toast.error(
      'E-posta uygulaması açılamadı; bildirimi "Panoya Kopyala" ile kopyalayıp e-postanıza yapıştırabilirsiniz.',
    );
  }
}
