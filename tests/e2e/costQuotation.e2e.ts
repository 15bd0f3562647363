// The part cost and quotation view in a real browser: the defaults, the cycle time from the
// G-code workbench and the quotation PDF.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { openApp, type AppSession } from './harness';
import { pdfFacts } from './pdfTools';
import { mkdtemp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

let app: AppSession;
beforeEach(async () => {
  app = await openApp();
});
afterEach(async () => {
  await app?.close();
});

const main = () => app.page.getByRole('main');
const toastWith = (text: string) => app.page.locator('[data-sonner-toast]').filter({ hasText: text }).first();

async function openCost() {
  await app.page.getByRole('button', { name: 'Parça Maliyeti & Teklif' }).click();
  await app.page.getByRole('heading', { name: 'Maliyet & Fiyat Parametreleri' }).waitFor();
}

describe('part cost and quotation view', () => {
  it('prices the defaults on entry', async () => {
    await openCost();
    for (const value of [
      '3.329',
      '515.50',
      '670.15',
      '33.508',
      '%30.0 Kâr Dahil',
      '50 adet toplam',
      'Parti: 50 Adet',
    ]) {
      await main().getByText(value, { exact: true }).first().waitFor();
    }
    expect(await main().getByText('+154.65 TL', { exact: true }).isVisible()).toBe(true);
    expect(await main().getByText('TEKLİF BİRİM FİYATI').isVisible()).toBe(true);
  });

  it('takes the cycle time of the single-tool sample from the G-code workbench', async () => {
    const page = app.page;
    await page.getByRole('button', { name: 'CNC G-Kod & Strok' }).click();
    await page.getByRole('button', { name: 'T01 Örnek' }).click();
    await page.getByRole('button', { name: /Maliyete Aktar/ }).click();
    await toastWith('İşleme süresi G-Kod simülasyonundan aktarıldı: 0.48 dk').waitFor();
    expect(await page.getByLabel('İşleme Süresi (dk/adet)').inputValue()).toBe('0.48');
    await main().getByText('CNC Tezgâh İşleme Maliyeti (0.48 dk):').waitFor();
  });

  it('downloads the quotation of the form as it stands as one A4 page', async () => {
    await openCost();
    const page = app.page;
    await page.getByLabel('Parti Adedi (Sipariş)').fill('10');
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Teklif PDF İndir' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe('teklif_mektubu_Hassas CNC Şaftı.pdf');
    const path = join(await mkdtemp(join(tmpdir(), 'meridex-cost-')), 'teklif.pdf');
    await file.saveAs(path);
    expect((await pdfFacts(path)).pages).toBe(1);
    await toastWith('Resmi Teklif Mektubu PDF olarak indirildi!').waitFor();
  });

  it('refuses a zero diameter with a toast and prints nothing', async () => {
    await openCost();
    const page = app.page;
    let downloads = 0;
    page.on('download', () => (downloads += 1));
    await page.getByLabel('Taslak Çapı D (mm)').fill('0');
    await page.getByRole('button', { name: 'Teklif PDF İndir' }).click();
    await toastWith('Taslak Çapı D (mm) sıfırdan büyük olmalıdır.').waitFor();
    expect(downloads).toBe(0);
    expect(await main().getByText('670.15', { exact: true }).first().isVisible()).toBe(true);
  });
});
