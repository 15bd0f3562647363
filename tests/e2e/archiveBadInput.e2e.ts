// The archive view against hostile input in a real browser: every malformed kind of backup,
// a 20 MB file beyond the storage quota, 50,000 records, full storage and markup in stored texts.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { openApp, type AppSession } from './harness';

let app: AppSession;
beforeEach(async () => {
  app = await openApp({
    // Lets a test fill the storage for the archive's key alone.
    initScript: () => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key: string, value: string) {
        if ((window as unknown as { fullStorage?: boolean }).fullStorage && key === 'hlv_archive_projects_v2') {
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        }
        return setItem.call(this, key, value);
      };
    },
  });
});
afterEach(async () => {
  await app?.close();
});

const archiveKey = 'hlv_archive_projects_v2';
const toasts = (text: string) => app.page.locator('[data-sonner-toast]').filter({ hasText: text });
const storedText = () => app.page.evaluate((key) => localStorage.getItem(key), archiveKey);
const record = (id: string, title = id) => ({
  id,
  date: '01.02.2026 10:00',
  type: 'COST',
  title,
  badge: '1.00 ₺ / adet',
  summary: 'Parti: 1 adet',
});

async function seedAndOpen(records: unknown[]) {
  await app.page.evaluate(([key, text]) => localStorage.setItem(key, text), [
    archiveKey,
    JSON.stringify(records),
  ] as const);
  await app.page.getByRole('button', { name: 'Proje & Ölçüm Arşivi' }).click();
  await app.page.getByRole('heading', { name: 'Proje, Ölçüm ve Teklif Arşivi' }).waitFor();
}

async function chooseBackup(buffer: Buffer) {
  await app.page
    .getByLabel('Arşiv yedeği dosyası')
    .setInputFiles({ name: 'yedek.json', mimeType: 'application/json', buffer });
}

describe('archive view against bad input', () => {
  it('refuses every malformed kind of backup and leaves storage byte-identical', async () => {
    await seedAndOpen([record('S1')]);
    const before = await storedText();
    const malformed: unknown[] = [
      '',
      'bozuk',
      '[{"id":"A"',
      '{"id":"A"}',
      '42',
      'null',
      '"metin"',
      'true',
      [1],
      [null],
      [[record('A')]],
      ['metin'],
      [{ ...record('A'), id: undefined }],
      [{ ...record('A'), id: 7 }],
      [{ ...record('A'), title: null }],
      [{ ...record('A'), summary: ['x'] }],
      [{ ...record('A'), data: 'metin' }],
      [{ ...record('A'), data: [] }],
      [{ ...record('A'), data: { partName: 5 } }],
      [{ ...record('A'), data: { result: 3 } }],
      [{ ...record('A'), data: { density: '7.85' } }],
      [record('B'), 5],
    ];
    // Counts each refusal toast as it appears; older toasts stay in the page for a while.
    await app.page.evaluate(() => {
      const counter = window as unknown as { refusals: number };
      counter.refusals = 0;
      new MutationObserver((changes) => {
        for (const change of changes) {
          for (const node of change.addedNodes) {
            if (!(node instanceof HTMLElement)) continue;
            const added = node.matches('[data-sonner-toast]')
              ? [node]
              : [...node.querySelectorAll('[data-sonner-toast]')];
            counter.refusals += added.filter((toast) =>
              toast.textContent?.includes('Geçersiz veya bozuk arşiv JSON dosyası.'),
            ).length;
          }
        }
      }).observe(document.body, { childList: true, subtree: true });
    });
    const refusals = () => app.page.evaluate(() => (window as unknown as { refusals: number }).refusals);
    const files = [
      ...malformed.map((content) => Buffer.from(typeof content === 'string' ? content : JSON.stringify(content))),
      Buffer.from([0xff, 0xfe, 0x00, 0xd8, 0x00]),
    ];
    for (const [index, file] of files.entries()) {
      await chooseBackup(file);
      await expect.poll(refusals, { message: file.toString('latin1') }).toBe(index + 1);
      expect(await storedText()).toBe(before);
    }
    expect(await app.page.locator('main article').count()).toBe(1);
  });

  it('refuses a 20 MB backup that storage cannot hold, and takes 50,000 records', async () => {
    await seedAndOpen([record('S1')]);
    const before = await storedText();
    const big = Array.from({ length: 20 }, (_, i) => ({ ...record(`G${i}`), summary: 'x'.repeat(1_000_000) }));
    await chooseBackup(Buffer.from(JSON.stringify(big)));
    await toasts('Arşive kaydedilemedi: yerel depolama alanı dolu.').first().waitFor();
    expect(await storedText()).toBe(before);

    const many = Array.from({ length: 50_000 }, (_, i) => ({
      id: `B${i}`,
      date: '',
      type: 'SPC',
      title: `P${i}`,
      badge: '',
      summary: '',
    }));
    await chooseBackup(Buffer.from(JSON.stringify(many)));
    await toasts('50000 adet kayıt başarıyla içe aktarıldı!').first().waitFor();
    await app.page.getByText('Yerel depolama veri tabanı — 50001 kayıtlı çalışma').waitFor();
    // Only the cards near the visible part are drawn.
    expect(await app.page.locator('main article').count()).toBeLessThan(60);
    await app.page.getByLabel('Arşivde ara').fill('P49999');
    await expect.poll(() => app.page.locator('main article').count()).toBe(1);
  });

  it('reports full storage on save, delete and import, changing nothing', async () => {
    const page = app.page;
    await seedAndOpen([record('S1', 'Kalan')]);
    const before = await storedText();
    await page.evaluate(() => ((window as unknown as { fullStorage: boolean }).fullStorage = true));

    page.once('dialog', (dialog) => void dialog.accept());
    await page.getByRole('button', { name: 'Bu kaydı arşivden sil' }).click();
    await toasts('Kayıt silinemedi: yerel depolama alanı dolu.').first().waitFor();
    // The file is sound: the storage, not the file, is why it is not imported.
    await chooseBackup(Buffer.from(JSON.stringify([record('F1')])));
    const importRefused = toasts('Arşive kaydedilemedi: yerel depolama alanı dolu.');
    await importRefused.first().waitFor();
    expect(await page.locator('main article').count()).toBe(1);
    // The save below says the same: it must not be taken for this one.
    await importRefused.first().waitFor({ state: 'detached' });

    await page.getByRole('button', { name: 'Parça Maliyeti & Teklif' }).click();
    await page.getByRole('button', { name: 'Arşive Kaydet' }).click();
    await toasts('Arşive kaydedilemedi: yerel depolama alanı dolu.').first().waitFor();
    expect(await toasts('başarıyla Arşive kaydedildi').count()).toBe(0);
    expect(await storedText()).toBe(before);
  });

  it('shows markup in stored texts as text and runs none of it', async () => {
    const hostile = '<img src=x onerror="window.pwned=1"><script>window.pwned=2</script>';
    await seedAndOpen([
      { ...record('M1', hostile), summary: `<b>${hostile}</b>`, badge: hostile, date: hostile, type: '<i>COST</i>' },
    ]);
    const main = app.page.getByRole('main');
    await main.getByRole('heading', { name: hostile, exact: true }).waitFor();
    expect(await main.getByText(`<b>${hostile}</b>`, { exact: true }).count()).toBe(1);
    expect(await main.locator('article img, article script, article b, article i').count()).toBe(0);
    expect(await app.page.evaluate(() => (window as unknown as { pwned?: number }).pwned)).toBeUndefined();
  });
});
