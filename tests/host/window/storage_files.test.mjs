// The web engine's database files, not only their folder. After a first start the files can be
// left read-only (as files owned by another user after a start with other rights are) while the
// folder still takes new files: the engine then drops every write, and the page's own copy shows
// the new value until the engine takes it back. And a stored archive the page cannot read is
// rescued as the window starts, not only at the first save.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chmodSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { clickWhenShown, startDrivenHost } from './drivenHost.mjs';
import { sleep, waitFor } from './harness.mjs';
import { recordToasts, shownToasts, toastAfterClicking } from './toastRecorder.mjs';

// Permissions do not stop root: there the host runs without the capability that overrides them.
const dropPermissionOverride =
  process.getuid?.() === 0 ? ['setpriv', '--bounding-set=-dac_override,-dac_read_search', '--'] : [];
const unreadableArchive = '{"kayıtlar": [';
const storedArchive = (session) => session.execute('return localStorage.getItem("hlv_archive_projects_v2");');
const pageShows = (session, text) =>
  waitFor(`"${text}" on the page`, async () => (await session.pageText()).includes(text));

async function startRun(host) {
  const session = await host.openSession();
  await session.waitForPage();
  return session;
}

async function endRun(session) {
  await session.closeWindow();
  await session.end();
}

test('an unreadable archive is rescued at start-up; read-only database files refuse every save', async () => {
  const host = await startDrivenHost({ launcher: dropPermissionOverride });
  const folder = join(host.profile.dataHome, 'com.zorv.meridex', 'localstorage');
  const setFileModes = (mode) => {
    for (const file of readdirSync(folder)) chmodSync(join(folder, file), mode);
  };
  try {
    let session = await startRun(host);
    await session.execute('localStorage.setItem("hlv_archive_projects_v2", arguments[0]);', [unreadableArchive]);
    await endRun(session);

    // Rescued as the window starts, before any save (its toast lasts 4 s; the page tests read it).
    // The view names the copy once the page has the host's answer, so it is opened again until it
    // does. A first start may have rescued the text already if it was stored while that page was
    // still starting: the copy that counts is the one this page names.
    session = await startRun(host);
    const namedCopy =
      /Okunamayan arşiv indirme klasörüne (hlv_arsiv_kurtarma_\d{4}-\d\d-\d\d(?: \(\d+\))?\.json) adıyla kaydedildi/;
    const rescueName = await waitFor('the archive view naming the rescue file', async () => {
      await clickWhenShown(session, 'Ana Sayfa');
      await clickWhenShown(session, 'Proje & Ölçüm Arşivi');
      await pageShows(session, 'Kayıtlı Arşiv Okunamıyor');
      return namedCopy.exec(await session.pageText())?.[1];
    });
    await waitFor(
      'the whole rescue file',
      () => readFileSync(join(host.profile.downloadDir, rescueName), 'utf8') === unreadableArchive,
    );
    assert.ok(!(await session.pageText()).includes('Arşiviniz Henüz Boş'));
    assert.equal(await storedArchive(session), unreadableArchive);
    await endRun(session);

    setFileModes(0o444);
    session = await startRun(host);
    const reason = 'depolama dosyasına yazma izni yok.';
    await recordToasts(session);
    await clickWhenShown(session, 'SPC Kalite Analizi');
    await pageShows(session, 'Sınırda / Dikkat Gerektirir');
    await toastAfterClicking(session, 'Arşive Kaydet', `Arşive kaydedilemedi: ${reason}`);
    await clickWhenShown(session, 'Tema');
    await toastAfterClicking(session, 'Siyah', `Tema kaydedilemedi: ${reason}`);
    assert.equal(await session.execute('return document.documentElement.className;'), 'theme-navy');
    assert.match(
      host.driver.log(),
      /local storage in .* cannot keep changes: depolama dosyasına yazma izni yok \(meridex_app_0\.localstorage/,
    );

    // Writable again, but the engine keeps the files it opened read-only: only the value read back
    // tells that this save is not kept either.
    setFileModes(0o644);
    // A second click within the double-click time (500 ms) is not a second save.
    await sleep(600);
    await toastAfterClicking(session, 'Arşive Kaydet', 'Arşive kaydedilemedi: yerel depolama yazılanı tutmadı.');
    const shown = await shownToasts(session);
    assert.ok(!shown.some((text) => text.includes('başarıyla')), shown.join(' | '));
    assert.equal(await storedArchive(session), unreadableArchive);
    await session.end();
  } finally {
    setFileModes(0o644);
    await host.close();
  }
});
