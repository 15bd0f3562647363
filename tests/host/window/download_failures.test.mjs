// A download folder that cannot take the file: the page says so and claims no success, and an
// unreadable archive is not written over when its rescue copy cannot be saved.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { chmodSync, existsSync, mkdirSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { waitFor } from './harness.mjs';

// Permissions do not stop root: there the host runs without the capability that overrides them.
const launcher = process.getuid?.() === 0 ? ['setpriv', '--bounding-set=-dac_override,-dac_read_search', '--'] : [];

const driven = useDrivenHost({
  launcher,
  async open(session) {
    await clickWhenShown(session, 'SPC Kalite Analizi');
    await waitFor('the SPC analysis', async () => (await session.pageText()).includes('Sınırda / Dikkat Gerektirir'));
  },
});
// Every toast shown since the last reset, also those already gone.
const recordToasts = () =>
  driven.session.execute(`
    window.shownToasts = [];
    if (window.toastRecorder) return;
    window.toastRecorder = new MutationObserver(() => {
      for (const toast of document.querySelectorAll('[data-sonner-toast]')) {
        if (!window.shownToasts.includes(toast.textContent)) window.shownToasts.push(toast.textContent);
      }
    });
    window.toastRecorder.observe(document.body, { childList: true, subtree: true, characterData: true });`);
const toasts = () => driven.session.execute('return window.shownToasts;');

// A toast of the previous test may still be on screen: the one wanted holds every expected part.
async function toastAfterClicking(button, ...expected) {
  await clickWhenShown(driven.session, button);
  return waitFor(`a toast with "${expected.join('" and "')}"`, async () =>
    (await toasts()).find((text) => expected.every((part) => text.includes(part))),
  );
}

const folder = () => driven.host.profile.downloadDir;
const unusableFolders = {
  'read-only': () => {
    mkdirSync(folder());
    chmodSync(folder(), 0o555);
  },
  'uncreatable (a regular file in its place)': () => writeFileSync(folder(), 'dosya'),
};
// What the toast says about each folder: in Turkish, not in the system's English.
const reasons = {
  'read-only': 'yazma izni yok',
  'uncreatable (a regular file in its place)': 'yolunda klasör yerine bir dosya var',
};

beforeEach(async () => {
  await recordToasts();
  if (existsSync(folder())) chmodSync(folder(), 0o755);
  rmSync(folder(), { recursive: true, force: true });
});

for (const [kind, makeUnusable] of Object.entries(unusableFolders)) {
  test(`the chart PNG and the certificate into a ${kind} folder show the error toast, not success`, async () => {
    makeUnusable();
    const png = await toastAfterClicking('PNG İndir', 'Dosya kaydedilemedi: ', `(${reasons[kind]})`);
    assert.match(png, /indirme klasörü kullanılamıyor|dosya oluşturulamadı/);
    const pdf = await toastAfterClicking('PDF Kalite Raporu İndir', 'Dosya kaydedilemedi: ', `(${reasons[kind]})`);
    assert.ok(pdf);
    const shown = await toasts();
    assert.ok(!shown.some((text) => text.includes('indirildi')), shown.join(' | '));
    if (kind === 'read-only') assert.deepEqual(readdirSync(folder()), []);
  });
}

test('an unreadable archive survives "Arşive Kaydet" byte for byte when the folder is unusable', async () => {
  unusableFolders['uncreatable (a regular file in its place)']();
  const unreadable = `{bozuk ${'ş'.repeat(500_000)}`;
  await driven.session.execute('localStorage.setItem("hlv_archive_projects_v2", arguments[0]);', [unreadable]);
  await toastAfterClicking('Arşive Kaydet', 'Arşive kaydedilemedi: mevcut arşiv okunamadı ve yedeği kaydedilemedi.');
  const stored = await driven.session.execute('return localStorage.getItem("hlv_archive_projects_v2");');
  assert.ok(stored === unreadable, `stored text changed (${stored.length} characters)`);
  assert.ok(!(await toasts()).some((text) => text.includes('başarıyla')));
});
