// The archive view in a real browser, on records saved by the SPC and the cost views: search,
// reopen, re-print, delete with the confirmation answered both ways, and the backup round trip.
import { readFile } from 'node:fs/promises';
import { mkdtemp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { openApp, type AppSession } from './harness';
import { pdfFacts } from './pdfTools';

let app: AppSession;
beforeEach(async () => {
  app = await openApp();
});
afterEach(async () => {
  await app?.close();
});

const archiveKey = 'hlv_archive_projects_v2';
const toastWith = (text: string) => app.page.locator('[data-sonner-toast]').filter({ hasText: text }).first();
const cards = () => app.page.locator('main article');
const card = (title: string) => cards().filter({ has: app.page.getByRole('heading', { name: title, exact: true }) });
const storedText = () => app.page.evaluate((key) => localStorage.getItem(key), archiveKey);

async function open(module: string, heading: string) {
  await app.page.getByRole('button', { name: module, exact: true }).click();
  await app.page.getByRole('heading', { name: heading }).waitFor();
}

/** One SPC record ("Hassas Burç D30") and one cost record ("Hassas CNC Şaftı"), saved by their views. */
async function saveOneOfEach() {
  await open('SPC Kalite Analizi', 'Spesifikasyon ve Veriler');
  await app.page.getByRole('button', { name: 'Arşive Kaydet' }).click();
  await toastWith('SPC Analizi başarıyla Arşive kaydedildi!').waitFor();
  await open('Parça Maliyeti & Teklif', 'Maliyet & Fiyat Parametreleri');
  await app.page.getByRole('button', { name: 'Arşive Kaydet' }).click();
  await toastWith('Maliyet analizi ve teklif başarıyla Arşive kaydedildi!').waitFor();
  await open('Proje & Ölçüm Arşivi', 'Proje, Ölçüm ve Teklif Arşivi');
  await app.page.getByText('Yerel depolama veri tabanı — 2 kayıtlı çalışma').waitFor();
}

async function savedDownload(click: () => Promise<void>) {
  const download = app.page.waitForEvent('download');
  await click();
  const file = await download;
  const path = join(await mkdtemp(join(tmpdir(), 'meridex-archive-')), file.suggestedFilename());
  await file.saveAs(path);
  return { path, name: file.suggestedFilename() };
}

describe('archive view', () => {
  it('searches, filters and reopens records of both types', async () => {
    const page = app.page;
    await saveOneOfEach();
    expect(await cards().count()).toBe(2);
    await page.getByLabel('Arşivde ara').fill('şaft');
    await expect.poll(() => cards().count()).toBe(1);
    await page.getByLabel('Arşivde ara').fill('');
    await page.getByRole('button', { name: 'SPC Kalite', exact: true }).click();
    await expect.poll(() => cards().count()).toBe(1);

    await card('Hassas Burç D30').getByRole('button', { name: 'Yükle & Aç' }).click();
    await toastWith('"Hassas Burç D30" SPC sekmesine geri yüklendi!').waitFor();
    await toastWith('Arşiv kaydı başarıyla yüklendi!').waitFor();
    expect(await page.getByLabel('İş Parçası Adı / Kodu').inputValue()).toBe('Hassas Burç D30');

    await open('Proje & Ölçüm Arşivi', 'Proje, Ölçüm ve Teklif Arşivi');
    await card('Hassas CNC Şaftı').getByRole('button', { name: 'Yükle & Aç' }).click();
    await toastWith('Maliyet arşiv kaydı başarıyla yüklendi!').waitFor();
    await page.getByRole('main').getByText('33.508', { exact: true }).waitFor();
  });

  it('re-prints both documents and deletes after the confirmation only', async () => {
    const page = app.page;
    await saveOneOfEach();
    const certificate = await savedDownload(() => card('Hassas Burç D30').getByRole('button', { name: 'PDF' }).click());
    expect(certificate.name).toBe('spc_kalite_raporu_Hassas Burç D30.pdf');
    await toastWith('Resmi PDF Kalite Raporu indirildi!').waitFor();
    const quotation = await savedDownload(() => card('Hassas CNC Şaftı').getByRole('button', { name: 'PDF' }).click());
    expect(quotation.name).toBe('teklif_mektubu_Hassas CNC Şaftı.pdf');
    await toastWith('Resmi Teklif Mektubu PDF olarak indirildi!').waitFor();
    for (const { path } of [certificate, quotation]) expect((await pdfFacts(path)).pages).toBe(1);

    const questions: string[] = [];
    page.once('dialog', (dialog) => {
      questions.push(dialog.message());
      void dialog.dismiss();
    });
    await card('Hassas Burç D30').getByRole('button', { name: 'Bu kaydı arşivden sil' }).click();
    expect(questions).toEqual(['"Hassas Burç D30" kaydını arşivden silmek istediğinize emin misiniz?']);
    expect(await cards().count()).toBe(2);
    expect(JSON.parse((await storedText())!)).toHaveLength(2);

    page.once('dialog', (dialog) => void dialog.accept());
    await card('Hassas Burç D30').getByRole('button', { name: 'Bu kaydı arşivden sil' }).click();
    await toastWith('Kayıt arşivden silindi.').waitFor();
    expect(await cards().count()).toBe(1);
    expect(JSON.parse((await storedText())!).map((record: { type: string }) => record.type)).toEqual(['COST']);
  });

  it('exports a backup and imports the same file; a malformed file changes nothing', async () => {
    const page = app.page;
    await saveOneOfEach();
    const backup = await savedDownload(() => page.getByRole('button', { name: 'Dışa Aktar' }).click());
    expect(backup.name).toMatch(/^hlv_arsiv_yedek_\d{4}-\d\d-\d\d\.json$/);
    const before = await storedText();
    expect(JSON.parse(await readFile(backup.path, 'utf8'))).toEqual(JSON.parse(before!));

    await page.getByLabel('Arşiv yedeği dosyası').setInputFiles(backup.path);
    await toastWith('2 adet kayıt başarıyla içe aktarıldı!').waitFor();
    expect(await storedText()).toBe(before);

    for (const content of [
      '{"id":"A"}',
      '[1,2]',
      'bozuk',
      '[{"id":"A","date":"","type":"SPC","title":"x","badge":"","summary":"","data":"metin"}]',
    ]) {
      await page
        .getByLabel('Arşiv yedeği dosyası')
        .setInputFiles({ name: 'bozuk.json', mimeType: 'application/json', buffer: Buffer.from(content) });
      await toastWith('Geçersiz veya bozuk arşiv JSON dosyası.').waitFor();
      expect(await storedText()).toBe(before);
    }
    expect(await cards().count()).toBe(2);
  });
});
