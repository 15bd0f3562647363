// The feedback form in a real browser: the clipboard text, the mail address the page opens, and
// the two refusals of a blank description. The page's clipboard and window.open are recorded, as
// the page's origin here is not a secure one and a mail program is not there to answer.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { openApp, type AppSession } from './harness';

function recordClipboardAndWindows() {
  const record = { clipboard: [] as string[], opened: [] as unknown[][] };
  Object.assign(window, { __record: record });
  Object.defineProperty(navigator, 'clipboard', {
    value: { writeText: async (text: string) => void record.clipboard.push(text) },
  });
  window.open = (...args: unknown[]) => {
    record.opened.push(args);
    return null;
  };
}

let session: AppSession;
const page = () => session.page;
const recorded = () =>
  page().evaluate(() => (window as unknown as { __record: { clipboard: string[]; opened: unknown[][] } }).__record);
const toastTexts = () => page().locator('[data-sonner-toast]').allTextContents();

beforeAll(async () => {
  session = await openApp({ initScript: recordClipboardAndWindows });
});
afterAll(() => session?.close());

// Leaving the tab and coming back gives an empty form, which each case starts from.
beforeEach(async () => {
  await page().getByRole('button', { name: 'Ana Sayfa' }).click();
  await page().getByRole('button', { name: 'Geri Bildirim & İstek' }).click();
  await page().getByLabel('Açıklama').waitFor();
  await page().evaluate(() => {
    const record = (window as unknown as { __record: { clipboard: string[]; opened: unknown[][] } }).__record;
    record.clipboard.length = 0;
    record.opened.length = 0;
  });
});

describe('feedback form', () => {
  it('copies the nine-line text of a bug report with no name and no subject', async () => {
    await page().getByRole('button', { name: 'Hata Bildirimi' }).click();
    await page().getByLabel('Açıklama').fill('Kesme hızı hatalı');
    await page().getByRole('button', { name: 'Panoya Kopyala' }).click();
    await expect.poll(toastTexts).toContain('Bildirim panoya kopyalandı! E-postanıza yapıştırabilirsiniz.');
    expect((await recorded()).clipboard).toEqual([
      'Bildirim Türü: Hata Bildirimi\nGönderen: İsimsiz Kullanıcı\nKonu: Konu Belirtilmedi\n\nAçıklama:\n' +
        'Kesme hızı hatalı\n\n-----------------------------------------\nGönderildiği Uygulama: Zorv Meridex',
    ]);
  });

  it('opens the mail address with the subject and body percent-encoded', async () => {
    await page().getByRole('button', { name: 'Hata Bildirimi' }).click();
    await page().getByLabel('Konu Başlığı').fill('Tork & güç?cc=x@example.com');
    await page().getByLabel('Açıklama').fill('Kesme hızı\nhatalı');
    const toastsBefore = await toastTexts();
    await page().getByRole('button', { name: 'E-posta Uygulamasıyla Gönder' }).click();
    // The ampersand, query mark and equals sign stay inside the subject.
    expect((await recorded()).opened).toEqual([
      [
        'mailto:destek@zorv-meridex.com.tr?subject=%5BZORV%5D%20Hata%20Bildirimi%20-%20Tork%20%26%20g%C3%BC%C3%A7%3Fcc%3Dx%40example.com' +
          '&body=G%C3%B6nderen%3A%20%0A%0AKesme%20h%C4%B1z%C4%B1%0Ahatal%C4%B1',
        '_blank',
      ],
    ]);
    await page().waitForTimeout(300);
    expect(await toastTexts()).toEqual(toastsBefore);
  });

  it('refuses both actions for a blank description, each with its own message', async () => {
    await page().getByLabel('Açıklama').fill('   ');
    await page().getByRole('button', { name: 'Panoya Kopyala' }).click();
    await page().getByRole('button', { name: 'E-posta Uygulamasıyla Gönder' }).click();
    await expect
      .poll(toastTexts)
      .toEqual(expect.arrayContaining(['Lütfen bir açıklama metni giriniz.', 'Lütfen açıklama alanını doldurunuz.']));
    expect(await recorded()).toEqual({ clipboard: [], opened: [] });
  });
});
