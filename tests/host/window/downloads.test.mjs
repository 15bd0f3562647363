// Downloads of the page land in the XDG download folder under a safe name that overwrites and
// follows nothing, and the page learns the name.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, lstatSync, readdirSync, readFileSync, symlinkSync } from 'node:fs';
import { join } from 'node:path';
import { useDrivenHost } from './drivenHost.mjs';
import { waitFor } from './harness.mjs';

const driven = useDrivenHost();

// Saves `content` the way the page's download helper does in the host: the Blob and the suggested
// name go to the host's download channel, here without the page's own name rule in front.
async function downloadFromPage(suggestedName, content) {
  await driven.session.execute(
    `const [name, text] = arguments;
     window.meridexDownloads.save(new Blob([text], { type: 'application/pdf' }), name);`,
    [suggestedName, content],
  );
}

async function waitForDownload(name, content) {
  const path = join(driven.host.profile.downloadDir, name);
  await waitFor(`${path} to arrive`, () => existsSync(path) && readFileSync(path, 'utf8') === content);
}

test('the same suggested name twice gives the safe name, then " (1)" before the extension', async () => {
  await downloadFromPage('spc_kalite_raporu_Flanş 50/60.pdf', 'first');
  await waitForDownload('spc_kalite_raporu_Flanş 50_60.pdf', 'first');
  await downloadFromPage('spc_kalite_raporu_Flanş 50/60.pdf', 'second');
  await waitForDownload('spc_kalite_raporu_Flanş 50_60 (1).pdf', 'second');
  assert.equal(
    readFileSync(join(driven.host.profile.downloadDir, 'spc_kalite_raporu_Flanş 50_60.pdf'), 'utf8'),
    'first',
  );
});

test('names that try to leave the folder or hide the file stay inside the download folder', async () => {
  await downloadFromPage('../../x.pdf', 'escape');
  await downloadFromPage('.hidden', 'hidden');
  await waitForDownload('_.._x.pdf', 'escape');
  await waitForDownload('hidden', 'hidden');
  const names = readdirSync(driven.host.profile.downloadDir);
  assert.ok(
    names.every((name) => !name.startsWith('.')),
    names.join(', '),
  );
  assert.ok(!existsSync(join(driven.host.profile.home, 'x.pdf')));
});

test('an empty name becomes "indirme" and a NUL inside a name becomes "_"', async () => {
  await downloadFromPage('', 'empty');
  await downloadFromPage('rapor\0.pdf', 'nul');
  await waitForDownload('indirme', 'empty');
  await waitForDownload('rapor_.pdf', 'nul');
});

test('a line break and a right-to-left override in names land under safe names', async () => {
  await downloadFromPage('rapor\n2.pdf', 'newline');
  await downloadFromPage('\u202Efdp.exe', 'override');
  await waitForDownload('rapor_2.pdf', 'newline');
  await waitForDownload('_fdp.exe', 'override');
});

test('a dangling link named like the download is taken, not followed', async () => {
  const outside = join(driven.host.profile.home, 'disarida.pdf');
  symlinkSync(outside, join(driven.host.profile.downloadDir, 'bagli.pdf'));
  await downloadFromPage('bagli.pdf', 'linked');
  await waitForDownload('bagli (1).pdf', 'linked');
  assert.ok(!existsSync(outside), 'the file was written through the link');
  assert.ok(lstatSync(join(driven.host.profile.downloadDir, 'bagli.pdf')).isSymbolicLink());
});

test('the page learns under which name the file landed', async () => {
  const outcome = await driven.session.executeAsync(
    `const done = arguments[arguments.length - 1];
     window.meridexDownloads.save(new Blob(['ilk']), 'sonuc.txt')
       .then(() => window.meridexDownloads.save(new Blob(['ikinci']), 'sonuc.txt'))
       .then(done);`,
  );
  assert.deepEqual(outcome, { saved: true, fileName: 'sonuc (1).txt' });
  assert.equal(readFileSync(join(driven.host.profile.downloadDir, 'sonuc (1).txt'), 'utf8'), 'ikinci');
});
