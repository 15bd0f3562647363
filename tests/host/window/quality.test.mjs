// The SPC module in the real host window: the default analysis, a caliper reading typed into the
// desk's entry box with Enter, and the quality certificate landing in the download folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { enterKey, clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { waitFor } from './harness.mjs';

const run = promisify(execFile);

const driven = useDrivenHost({
  async open(session) {
    await clickWhenShown(session, 'SPC Kalite Analizi');
    await waitFor('the SPC form', async () => (await session.pageText()).includes('Spesifikasyon ve Veriler'));
  },
});
const pageText = () => driven.session.pageText();
const clickButton = (label) => driven.session.clickButton(label);

test('the SPC view opens with the analysis of its default sample', async () => {
  const text = await waitFor('the capability cards', async () => {
    const shown = await pageText();
    return shown.includes('Sınırda / Dikkat Gerektirir') && shown;
  });
  for (const value of ['1.40', '1.10', '30.0049', '484', 'Örneklem N: 25']) assert.ok(text.includes(value), value);
});

test('a caliper reading typed into the desk with Enter joins the list', async () => {
  assert.ok(await clickButton('Canlı Kumpas Masası'));
  await waitFor('the desk', async () => (await pageText()).includes('Muayene Masası Ölçüm Kayıtları (25 Parça)'));
  await driven.session.typeInto('input[placeholder="Örn: 30.005"]', `30,005${enterKey}`);
  const text = await waitFor('the new reading', async () => {
    const shown = await pageText();
    return shown.includes('Muayene Masası Ölçüm Kayıtları (26 Parça)') && shown;
  });
  assert.match(text, /26\s+\d\d:\d\d:\d\d\s+30\.005/);
  assert.ok(await clickButton('Vazgeç'));
});

test('the quality certificate lands in the download folder as one A4 page', async () => {
  assert.ok(await clickButton('PDF Kalite Raporu İndir'));
  const file = join(driven.host.profile.downloadDir, 'spc_kalite_raporu_Hassas Burç D30.pdf');
  await waitFor('the certificate', () => existsSync(file) && statSync(file).size > 10_000);
  // The file is written in pieces: wait until the PDF trailer is there.
  await waitFor('the whole file', () => readFileSync(file).subarray(-1024).toString('latin1').includes('%%EOF'));
  const info = (await run('pdfinfo', [file])).stdout;
  assert.match(info, /^Pages:\s+1$/m);
  assert.match(info, /^Page size:\s+595\.2\d* x 841\.8\d* pts \(A4\)$/m);
});
