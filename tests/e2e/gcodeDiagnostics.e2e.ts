// The diagnostics list of a program with a finding on every line, in a real browser: only the
// cards near the visible part exist, the end of the list can be reached, and a fix there works.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { openApp, type AppSession } from './harness';

let app: AppSession;
beforeEach(async () => {
  app = await openApp();
  await app.page.getByRole('button', { name: 'CNC G-Kod & Strok' }).click();
  await app.page.getByRole('heading', { name: 'Canlı CNC Takım Yolu & Strok Denetimi' }).waitFor();
});
afterEach(async () => {
  await app?.close();
});

const lineCount = 5000;

describe('G-code diagnostics with a finding per line', () => {
  it('draws a bounded number of cards, reaches the last card and applies its fix', async () => {
    const page = app.page;
    await page.getByRole('textbox', { name: 'X max' }).fill('10');
    await page.getByRole('textbox', { name: 'G-Kod Programı' }).focus();
    await page.evaluate((lines) => {
      const clipboardData = new DataTransfer();
      clipboardData.setData('text/plain', 'G00 X20\n'.repeat(lines - 1) + 'G00 X20');
      const paste = new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true });
      document.getElementById('gcode-program')!.dispatchEvent(paste);
    }, lineCount);
    await page.getByText(`${lineCount} Kritik Hata Mevcut`).waitFor();
    await page.getByRole('button', { name: /Çözümleri Gör/ }).click();
    const panel = page.getByRole('region', { name: 'Tezgâh Teşhis & Hata Çözümü' });
    await panel.getByText('Satır 1: Eksen Strok Aşımı').waitFor();
    expect(await panel.getByRole('listitem').count()).toBeLessThanOrEqual(12);

    await panel.getByRole('list').evaluate((list) => list.parentElement!.scrollTo({ top: 1e9 }));
    const last = panel.getByRole('listitem').filter({ hasText: 'Program Sonu (M30) Eksik' });
    await last.waitFor();
    await expect
      .poll(() =>
        last.evaluate((card) => {
          const viewport = card.closest('ul')!.parentElement!.getBoundingClientRect();
          return card.getBoundingClientRect().bottom <= viewport.bottom + 1;
        }),
      )
      .toBe(true);
    await panel.getByText(`Satır ${lineCount}: Eksen Strok Aşımı`).waitFor();
    expect(await panel.getByRole('listitem').count()).toBeLessThanOrEqual(12);

    await last.getByRole('button', { name: /M30 Kodu Ekle/ }).click();
    await page
      .locator('[data-sonner-toast]')
      .filter({ hasText: 'Program sonuna M30 komutu eklendi!' })
      .first()
      .waitFor();
    await last.waitFor({ state: 'detached' });
    expect(await panel.getByRole('button', { name: /Gizle/ }).getAttribute('aria-expanded')).toBe('true');
  });
});
