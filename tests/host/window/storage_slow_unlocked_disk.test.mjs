// A storage folder on a file system that fails as a network home can: every POSIX lock refused
// (ENOLCK, its lock service gone) and a sync that takes seconds (faulty_storage_files.cpp, preloaded
// into the host and its web engine). The engine's database cannot be written there, so no save may
// claim success; and the window must keep answering while the host waits for the disk.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { waitFor } from './harness.mjs';
import { recordToasts, shownToasts, toastAfterClicking } from './toastRecorder.mjs';

// Far longer than the few WebDriver round trips the window has to answer meanwhile.
const syncMs = 4000;
const reason = 'depolama dosyası kilitlenemiyor (dosya sistemi kilit vermiyor).';

const driven = useDrivenHost({
  environment: (profile) => ({
    LD_PRELOAD: process.env.MERIDEX_FAULTY_STORAGE_FILES,
    MERIDEX_FAULTY_FOLDER: join(profile.dataHome, 'com.zorv.meridex', 'localstorage'),
    MERIDEX_FAULTY_LOCKS: '1',
    MERIDEX_FAULTY_FSYNC_MS: String(syncMs),
  }),
});
const session = () => driven.session;
const pageShows = (text) => waitFor(`"${text}" on the page`, async () => (await session().pageText()).includes(text));

test('locks that fail: the start-up notice, "Arşive Kaydet" and the theme say why, nothing is kept', async () => {
  // The start-up check waits for the slow disk too: its notice comes seconds after the page.
  await recordToasts(session());
  const notice = `Bu oturumdaki değişiklikler kaydedilemeyecek: ${reason}`;
  await waitFor('the start-up notice', async () =>
    (await shownToasts(session())).some((text) => text.includes(notice)),
  );
  await clickWhenShown(session(), 'SPC Kalite Analizi');
  await pageShows('Sınırda / Dikkat Gerektirir');
  await toastAfterClicking(session(), 'Arşive Kaydet', `Arşive kaydedilemedi: ${reason}`);
  await clickWhenShown(session(), 'Tema');
  await toastAfterClicking(session(), 'Açık', `Tema kaydedilemedi: ${reason}`);
  const shown = await shownToasts(session());
  assert.ok(!shown.some((text) => text.includes('başarıyla')), shown.join(' | '));
  assert.equal(await session().execute('return localStorage.length;'), 0);
  assert.match(driven.host.driver.log(), /cannot keep changes: depolama dosyası kilitlenemiyor \(dosya sistemi/);
});

test('the window answers commands and a pointer click while a check waits for the disk', async () => {
  await session().execute(`
    window.checkAnswered = false;
    window.meridexStorage.check(0).then(() => { window.checkAnswered = true; });`);
  // Each command passes through the host's main loop, as the pointer click does.
  for (let round = 0; round < 5; round += 1) {
    assert.equal(await session().execute('return window.checkAnswered;'), false, `round ${round}`);
  }
  await session().click('//button[normalize-space()="Ana Sayfa"]', 'xpath');
  await waitFor('the home view', () =>
    session().execute(
      'return document.querySelector(\'button[aria-current="page"]\')?.textContent.trim() === "Ana Sayfa";',
    ),
  );
  assert.equal(await session().execute('return window.checkAnswered;'), false);
  await waitFor('the check to answer', () => session().execute('return window.checkAnswered;'));
});
