// ISO 286 limits sent to SPC, and the caliper desk's wedge entry and transfer, in a real browser.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { openApp, type AppSession } from './harness';

let app: AppSession;
beforeEach(async () => {
  app = await openApp();
});
afterEach(async () => {
  await app?.close();
});

const toastWith = (text: string) => app.page.locator('[data-sonner-toast]').filter({ hasText: text });
const box = () => app.page.getByRole('textbox', { name: 'Ölçüm Değerleri (Satır Satır)' });
/** The text of the box's drawn lines: the whole text of a list shorter than the box's view. */
const shownBoxText = () =>
  box()
    .locator('.cm-line')
    .evaluateAll((lines) => lines.map((line) => line.textContent).join('\n'));

describe('ISO 286 view', () => {
  it('sends the shaft limits into a new SPC analysis of 35 values', async () => {
    const page = app.page;
    await page.getByRole('button', { name: 'ISO 286 Tolerans & Geçme' }).click();
    await page.getByText('Ø30.000 H7/g6').waitFor();
    expect(await page.getByText('Boşluklu Geçme').isVisible()).toBe(true);
    await page.getByRole('button', { name: 'Mili SPC Analizine Gönder' }).click();
    await page.getByRole('heading', { name: 'Spesifikasyon ve Veriler' }).waitFor();
    expect(await page.getByLabel('İş Parçası Adı / Kodu').inputValue()).toBe('Mil Ø30 g6');
    expect(await page.getByLabel('Üst Limit (USL)').inputValue()).toBe('29.993');
    expect(await page.getByLabel('Alt Limit (LSL)').inputValue()).toBe('29.980');
    expect((await shownBoxText()).split('\n')).toHaveLength(35);
    await toastWith('SPC Analizi başarıyla tamamlandı!').waitFor();
    expect(await page.getByText('Örneklem N: 35').isVisible()).toBe(true);
  });
});

describe('caliper desk', () => {
  it('takes a wedge reading on Enter, refuses text, and transfers the readings', async () => {
    const page = app.page;
    await page.getByRole('button', { name: 'SPC Kalite Analizi' }).click();
    await page.getByRole('button', { name: 'Canlı Kumpas Masası' }).click();
    const dialog = page.getByRole('dialog', { name: 'Canlı Kumpas & Kalite Muayene Masası' });
    await dialog.waitFor();
    const entry = dialog.getByLabel('Kumpas Girişi / Manuel Ölçüm (Enter ile Kaydet)');
    // The box takes the focus by itself, as a keyboard-wedge caliper needs.
    await expect.poll(() => entry.evaluate((input) => input === document.activeElement)).toBe(true);
    await page.keyboard.type('30,005');
    await page.keyboard.press('Enter');
    await dialog.getByText('Muayene Masası Ölçüm Kayıtları (26 Parça)').waitFor();
    expect(await dialog.getByLabel('Kumpas göstergesi').textContent()).toBe('30.005');
    await page.keyboard.type('abc');
    await page.keyboard.press('Enter');
    await toastWith('Lütfen geçerli bir ölçüm değeri giriniz.').waitFor();
    expect(await entry.inputValue()).toBe('abc');
    await dialog.getByRole('button', { name: /SPC Analizine Aktar ve Grafiğe Yansıt \(26\)/ }).click();
    await toastWith('26 adet ölçüm SPC analizine aktarıldı!').waitFor();
    expect(await dialog.isVisible()).toBe(false);
    const lines = (await shownBoxText()).split('\n');
    expect(lines).toHaveLength(26);
    expect(lines.at(-1)).toBe('30.005');
    expect(await page.getByText('Örneklem N: 26').isVisible()).toBe(true);
  });
});
