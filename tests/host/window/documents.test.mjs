// PNG and PDF documents made by the page in the real host window: each lands in the download
// folder under its name, and a second file of the same name does not replace the first.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { waitFor } from './harness.mjs';

const run = promisify(execFile);

// The SPC view analyses its default measurements on show.
const driven = useDrivenHost({
  async open(session) {
    await clickWhenShown(session, 'SPC Kalite Analizi');
    await waitFor('the SPC view with its result', () =>
      session.execute(`return !!document.querySelector('[title="Resmi PDF Kalite Kontrol Raporu İndir"]');`),
    );
  },
});

// Shortest first: "x.pdf" before "x (1).pdf".
const downloads = (pattern) =>
  readdirSync(driven.host.profile.downloadDir)
    .filter((name) => pattern.test(name))
    .sort((a, b) => a.length - b.length);

async function clickTwice(title, pattern) {
  for (let click = 1; click <= 2; click += 1) {
    assert.equal(await driven.session.clickButton(title), true);
    // WebKit writes the file under a temporary name first; wait for the final one.
    await waitFor(`download ${click} matching ${pattern}`, () => downloads(pattern).length === click);
  }
  return downloads(pattern).map((name) => join(driven.host.profile.downloadDir, name));
}

test('the SPC certificate downloads twice as two one-page A4 PDFs', async () => {
  const files = await clickTwice('Resmi PDF Kalite Kontrol Raporu İndir', /^spc_kalite_raporu_.*\.pdf$/);
  const [first, second] = files.map((file) => file.replace(/^.*\//, ''));
  assert.equal(second, first.replace(/\.pdf$/, ' (1).pdf'));
  for (const file of files) {
    await waitFor(`${file} complete`, async () => (await run('pdfinfo', [file])).stdout.includes('Pages:'));
    const info = (await run('pdfinfo', [file])).stdout;
    assert.match(info, /^Pages:\s+1$/m);
    assert.match(info, /^Page size:\s+595\.2\d x 841\.8\d pts \(A4\)/m);
    const images = (await run('pdfimages', ['-list', file])).stdout.trim().split('\n').slice(2);
    assert.equal(images.length, 1);
    assert.deepEqual(images[0].trim().split(/\s+/).slice(3, 4), ['1588']);
  }
});

test('the chart PNG downloads twice as two PNG images', async () => {
  const files = await clickTwice('Grafiği PNG Olarak İndir', /^spc_grafigi_.*\.png$/);
  const [first, second] = files.map((file) => file.replace(/^.*\//, ''));
  assert.equal(second, first.replace(/\.png$/, ' (1).png'));
  for (const file of files) {
    const bytes = await waitFor(`${file} complete`, () => {
      const content = readFileSync(file);
      return content.length > 24 && content.subarray(1, 4).toString('latin1') === 'PNG' ? content : null;
    });
    assert.ok(bytes.readUInt32BE(16) > 100, `PNG width ${bytes.readUInt32BE(16)}`);
  }
});
