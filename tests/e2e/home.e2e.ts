// The home view in a real browser: the archive count, saving the operator profile across a
// reload, the refused write, and a screenshot to look at (test-results/home.png).
import { mkdir } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { afterEach, describe, expect, it } from 'vitest';
import { openApp, type AppSession } from './harness';

const screenshotDir = fileURLToPath(new URL('../../test-results', import.meta.url));
let session: AppSession | undefined;

afterEach(async () => {
  await session?.close();
  session = undefined;
});

const chipTitle = 'Operatör ve İstasyon Bilgilerini Düzenlemek İçin Tıklayın';

describe('home dashboard', () => {
  it('counts the stored archive records on the archive card', async () => {
    session = await openApp({
      initScript: () => {
        if (sessionStorage.getItem('seeded')) return;
        sessionStorage.setItem('seeded', '1');
        const records = [1, 2, 3].map((n) => ({
          id: `ARC-${n}-100`,
          date: '01.01.2026 10:00',
          type: 'SPC',
          title: `P${n}`,
          badge: '',
          summary: '',
        }));
        localStorage.setItem('hlv_archive_projects_v2', JSON.stringify([...records, null]));
      },
    });
    const { page } = session;
    await expect.poll(() => page.getByRole('button', { name: /Proje Arşivi/ }).textContent()).toContain('3 Proje');
    await mkdir(screenshotDir, { recursive: true });
    await page.screenshot({ path: `${screenshotDir}/home.png` });
    await page.getByRole('button', { name: /Proje Arşivi/ }).click();
    await expect.poll(() => page.getByRole('button', { name: /Proje Arşivi/ }).count()).toBe(0);
  });

  it('saves the operator profile, keeps the lot, and shows it again after a reload', async () => {
    session = await openApp();
    const { page } = session;
    await page.getByTitle(chipTitle).click();
    const dialog = page.getByRole('dialog', { name: 'Operatör & İstasyon Profili' });
    await dialog.getByLabel('Operatör Adı').fill('  ilk şef  ');
    await dialog.getByLabel('Vardiya').selectOption('2. Vardiya (16:00 - 24:00)');
    await dialog.getByRole('button', { name: 'Kaydet' }).click();
    await page.getByText('Operatör ve istasyon profili güncellendi!').waitFor();
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('hlv_operator_meta')!));
    expect(stored).toMatchObject({ operator: 'ilk şef', shift: '2. Vardiya (16:00 - 24:00)', lot: 'LOT-2026-X1' });

    await page.reload();
    await expect.poll(() => page.getByTitle(chipTitle).innerText()).toMatch(/IŞ\s+ilk şef\s+2\. Vardiya/);
  });

  it('holds the keyboard in the profile dialog and gives it back to the chip', async () => {
    session = await openApp();
    const { page } = session;
    await page.getByTitle(chipTitle).click();
    const dialog = page.getByRole('dialog', { name: 'Operatör & İstasyon Profili' });
    await dialog.getByLabel('Operatör Adı').fill('Yeni Ad');
    const focusInDialog = () =>
      page.evaluate(() => document.querySelector('[role="dialog"]')!.contains(document.activeElement));
    // More presses than the dialog has controls, both ways round; then Enter, which opens no card.
    for (const key of [...Array(12).fill('Tab'), ...Array(12).fill('Shift+Tab')]) {
      await page.keyboard.press(key);
      expect(await focusInDialog()).toBe(true);
    }
    await page.keyboard.press('Enter');
    expect(await dialog.getByLabel('Operatör Adı').inputValue()).toBe('Yeni Ad');
    expect(await page.getByTitle(chipTitle).count()).toBe(1);
    await dialog.getByRole('button', { name: 'İptal' }).click();
    expect(await page.evaluate(() => document.activeElement?.getAttribute('title'))).toBe(chipTitle);
  });

  it('keeps the cards where they were for a name of 5,000 letters, cut in the chip', async () => {
    session = await openApp();
    const { page } = session;
    const firstCard = page.getByRole('button', { name: /Proje Arşivi/ });
    const before = await firstCard.boundingBox();
    await page.getByTitle(chipTitle).click();
    await page.getByRole('dialog').getByLabel('Operatör Adı').fill('Ş'.repeat(5000));
    await page.getByRole('dialog').getByRole('button', { name: 'Kaydet' }).click();
    await page.getByText('Operatör ve istasyon profili güncellendi!').waitFor();
    expect(await firstCard.boundingBox()).toEqual(before);
    const chip = (await page.getByTitle(chipTitle).boundingBox())!;
    expect(chip.width).toBeLessThanOrEqual(352);
    expect(chip.x + chip.width).toBeLessThanOrEqual(1360);
    expect(await page.getByTitle('Ş'.repeat(5000)).count()).toBe(1);
  });

  it('says the profile was not stored when storage refuses the write', async () => {
    session = await openApp({
      initScript: () => {
        Storage.prototype.setItem = () => {
          throw new DOMException('Kota aşıldı', 'QuotaExceededError');
        };
      },
    });
    const { page } = session;
    await page.getByTitle(chipTitle).click();
    await page.getByRole('dialog').getByLabel('Operatör Adı').fill('Kalite Birimi');
    await page.getByRole('dialog').getByRole('button', { name: 'Kaydet' }).click();
    await page.getByText('Profil kaydedilemedi: yerel depolama alanı dolu.').waitFor();
    expect(await page.getByRole('dialog').count()).toBe(0);
    expect(await page.getByTitle(chipTitle).innerText()).toContain('Kalite Birimi');
  });
});
