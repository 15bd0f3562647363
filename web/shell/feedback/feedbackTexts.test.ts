import { describe, expect, it } from 'vitest';
import { emptyFeedbackForm, type FeedbackForm } from './feedbackForm';
import { feedbackClipboardText, feedbackMailUrl } from './feedbackTexts';

const bugReport: FeedbackForm = { ...emptyFeedbackForm, type: 'Hata Bildirimi', description: 'Kesme hızı hatalı' };
const address = 'destek@example.com.tr';

/** The subject and body as a mail program reads them back from the address. */
function readMailUrl(url: string) {
  const [recipient, query] = url.slice('mailto:'.length).split('?');
  const fields = query.split('&').map((field) => field.split('='));
  return { recipient, fields: fields.map(([key, value]) => [key, decodeURIComponent(value)]) };
}

describe('feedbackClipboardText', () => {
  it('writes the nine lines with the fallbacks for an empty name and subject', () => {
    expect(feedbackClipboardText(bugReport).split('\n')).toEqual([
      'Bildirim Türü: Hata Bildirimi',
      'Gönderen: İsimsiz Kullanıcı',
      'Konu: Konu Belirtilmedi',
      '',
      'Açıklama:',
      'Kesme hızı hatalı',
      '',
      '-----------------------------------------',
      'Gönderildiği Uygulama: Zorv Meridex',
    ]);
  });

  it('keeps the texts as typed: blanks, a blank-only name and the description line breaks', () => {
    const text = feedbackClipboardText({ ...bugReport, name: '  ', subject: ' Tork ', description: ' bir\niki ' });
    const lines = text.split('\n');
    expect(lines).toHaveLength(10);
    expect(lines.slice(1, 3)).toEqual(['Gönderen:   ', 'Konu:  Tork ']);
    expect(lines.slice(5, 7)).toEqual([' bir', 'iki ']);
    expect(text.endsWith('Zorv Meridex')).toBe(true);
  });
});

describe('feedbackMailUrl', () => {
  it('uses the subject fallback and gives the empty name no fallback', () => {
    const url = feedbackMailUrl(bugReport, address);
    expect(url).toBe(
      'mailto:destek@example.com.tr?subject=%5BZORV%5D%20Hata%20Bildirimi%20-%20Kullan%C4%B1c%C4%B1%20Bildirimi' +
        '&body=G%C3%B6nderen%3A%20%0A%0AKesme%20h%C4%B1z%C4%B1%20hatal%C4%B1',
    );
  });

  it('encodes the Turkish letters as UTF-8 and leaves the unreserved marks alone', () => {
    const url = feedbackMailUrl({ ...bugReport, subject: "çğıİöşü-_.!~*'()" }, address);
    expect(url).toContain("%C3%A7%C4%9F%C4%B1%C4%B0%C3%B6%C5%9F%C3%BC-_.!~*'()&body=");
  });

  // Each case would add a header or a field if it were left raw in the address.
  it.each([
    ['a line break', 'Konu\r\nBcc: x@example.com'],
    ['an ampersand', 'Tork & güç&cc=x@example.com'],
    ['a query mark and an equals sign', 'a?b=c'],
    ['a percent sign', '100%25 hatalı'],
    ['a hash', 'Sayfa #2'],
  ])('keeps %s inside the subject and the body', (_case, text) => {
    const url = feedbackMailUrl({ ...bugReport, subject: text, name: text, description: text }, address);
    const { recipient, fields } = readMailUrl(url);
    expect(recipient).toBe(address);
    expect(fields).toEqual([
      ['subject', `[ZORV] Hata Bildirimi - ${text}`],
      ['body', `Gönderen: ${text}\n\n${text}`],
    ]);
    expect(url).not.toMatch(/[\r\n #]/);
  });

  it('writes half of a broken emoji as the replacement character instead of failing', () => {
    const url = feedbackMailUrl({ ...bugReport, description: 'a\uD83Db' }, address);
    expect(readMailUrl(url).fields[1][1]).toBe('Gönderen: \n\na\uFFFDb');
    expect(feedbackMailUrl({ ...bugReport, description: '😀' }, address)).toContain('%F0%9F%98%80');
  });
});
