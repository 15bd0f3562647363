// "Arşive Kaydet" in the real host window: a double click stores one record, and a save beyond
// the web engine's storage quota says so in Turkish.
import { beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { sleep, waitFor } from './harness.mjs';
import { recordToasts, shownToasts, toastAfterClicking } from './toastRecorder.mjs';

const driven = useDrivenHost({
  async open(session) {
    await clickWhenShown(session, 'SPC Kalite Analizi');
    await waitFor('the SPC analysis', async () => (await session.pageText()).includes('Sınırda / Dikkat Gerektirir'));
  },
});
const storedRecords = () =>
  driven.session.execute('return JSON.parse(localStorage.getItem("hlv_archive_projects_v2") ?? "[]").length;');
const successes = async () => (await shownToasts(driven.session)).filter((text) => text.includes('başarıyla'));

beforeEach(() => recordToasts(driven.session));

test('a double click on "Arşive Kaydet" stores one record with one success toast', async () => {
  await driven.session.execute(`
    const save = document.querySelector('button[title="Bu analizi yerel arşive kaydet"]');
    save.click();
    save.click();`);
  await waitFor('the success toast', async () => (await successes()).length > 0);
  // Time for a second save, had the button taken the second click.
  await sleep(1500);
  assert.deepEqual(await successes(), ['SPC Analizi başarıyla Arşive kaydedildi!']);
  assert.equal(await storedRecords(), 1);
});

test('a save beyond the storage quota says in Turkish that local storage is full', async () => {
  // The longest filler the quota takes, found by halving: what is left is less than one record.
  await driven.session.execute(`
    let fits = 0;
    let refused = 8_000_000;
    while (refused - fits > 1) {
      const size = Math.floor((fits + refused) / 2);
      try {
        localStorage.setItem('dolgu', 'x'.repeat(size));
        fits = size;
      } catch {
        refused = size;
      }
    }
    localStorage.setItem('dolgu', 'x'.repeat(fits));`);
  try {
    await toastAfterClicking(driven.session, 'Arşive Kaydet', 'Arşive kaydedilemedi: yerel depolama alanı dolu.');
    assert.deepEqual(await successes(), []);
    assert.equal(await storedRecords(), 1);
  } finally {
    await driven.session.execute('localStorage.removeItem("dolgu");');
  }
});
