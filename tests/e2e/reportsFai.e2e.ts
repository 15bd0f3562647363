// The report header and FAI view in a real browser: the protocol printed at 4 of 5 and at 5 of 5,
// told apart by the red of the refused item and the withheld approval on the sheet.
import { execFile } from 'node:child_process';
import { mkdtemp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { openApp, type AppSession } from './harness';
import { pdfFacts } from './pdfTools';

const run = promisify(execFile);

let app: AppSession;
beforeEach(async () => {
  app = await openApp();
  await app.page.getByRole('button', { name: 'Kalite Raporu & FAI' }).click();
  await app.page.getByRole('heading', { name: 'Rapor & FAI Üst Bilgileri' }).waitFor();
});
afterEach(async () => {
  await app?.close();
});

const toastWith = (text: string) => app.page.locator('[data-sonner-toast]').filter({ hasText: text }).first();

/** Share of the sheet's pixels in the protocol's fail red (#b91c1c / #dc2626 text). */
async function redShare(file: string): Promise<number> {
  const { stdout } = await run('pdftoppm', ['-r', '60', '-f', '1', '-l', '1', file], {
    encoding: 'buffer',
    maxBuffer: 64 << 20,
  });
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(stdout.subarray(0, 64).toString('latin1'))!;
  const pixels = stdout.subarray(header[0].length);
  let red = 0;
  for (let i = 0; i < pixels.length; i += 3) {
    if (pixels[i] > 150 && pixels[i + 1] < 90 && pixels[i + 2] < 90) red += 1;
  }
  return red / (pixels.length / 3);
}

async function downloadProtocol(button: string) {
  const download = app.page.waitForEvent('download');
  await app.page.getByRole('button', { name: button }).click();
  const file = await download;
  const path = join(await mkdtemp(join(tmpdir(), 'meridex-fai-')), file.suggestedFilename());
  await file.saveAs(path);
  return { path, name: file.suggestedFilename() };
}

describe('report header and FAI view', () => {
  it('prints the protocol pending at 4/5 and approved at 5/5', async () => {
    const page = app.page;
    await page.getByText('Onay Bekleniyor (4/5)').waitFor();
    const pending = await downloadProtocol('FAI PDF İndir');
    expect(pending.name).toBe('fai_muayene_protokolu_LOT-2026-X1.pdf');
    await toastWith('Resmi FAI İlk Parça Onay Protokolü PDF olarak indirildi!').waitFor();

    await page.getByRole('checkbox', { name: 'CNC ofset düzeltmeleri tezgâh hafızasına işlendi.' }).click();
    await page.getByText('Seri Üretim Onaylandı (5/5)').waitFor();
    await page.getByLabel('İş Emri / Parti / Lot No').fill('LOT-77');
    const approved = await downloadProtocol('Kaydet & FAI Raporu İndir');
    expect(approved.name).toBe('fai_muayene_protokolu_LOT-77.pdf');
    await toastWith('Bilgiler kaydedildi ve FAI Raporu PDF olarak indirildi!').waitFor();

    for (const file of [pending.path, approved.path]) expect((await pdfFacts(file)).pages).toBe(1);
    expect(await redShare(pending.path)).toBeGreaterThan(0.0005);
    expect(await redShare(approved.path)).toBeLessThan(0.0001);
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('hlv_operator_meta')!));
    expect(stored.lot).toBe('LOT-77');
  });
});
