import type { FeedbackForm } from './feedbackForm';

const rule = '-'.repeat(41);

/** The text placed on the clipboard: lines joined by a single line feed, nothing after the last. */
export function feedbackClipboardText(form: FeedbackForm): string {
  return [
    `Bildirim Türü: ${form.type}`,
    `Gönderen: ${form.name || 'İsimsiz Kullanıcı'}`,
    `Konu: ${form.subject || 'Konu Belirtilmedi'}`,
    '',
    'Açıklama:',
    form.description,
    '',
    rule,
    'Gönderildiği Uygulama: Zorv Meridex',
  ].join('\n');
}

// encodeURIComponent throws on a lone surrogate (half of a pasted emoji); it becomes U+FFFD instead.
const loneSurrogate = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

/** UTF-8 percent-encoding: a CR, LF or "&" stays inside its field and can add no mail header. */
function encodeComponent(text: string): string {
  return encodeURIComponent(text.replace(loneSurrogate, '\uFFFD'));
}

/** The mail request to `address` (inserted as it stands); the name gets no fallback in the body. */
export function feedbackMailUrl(form: FeedbackForm, address: string): string {
  const subject = `[ZORV] ${form.type} - ${form.subject || 'Kullanıcı Bildirimi'}`;
  const body = `Gönderen: ${form.name}\n\n${form.description}`;
  return `mailto:${address}?subject=${encodeComponent(subject)}&body=${encodeComponent(body)}`;
}
