// A download folder that cannot take the file: the page says so and claims no success, and an
// unreadable archive is not written over when its rescue copy cannot be saved.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { chmodSync, existsSync, mkdirSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { clickWhenShown, useDrivenHost } from './drivenHost.mjs';
import { waitFor } from './harness.mjs';
import { recordToasts, shownToasts, toastAfterClicking } from './toastRecorder.mjs';

// Permissions do not stop root: there the host runs without the capability that overrides them.
const launcher = process.getuid?.() === 0 ? ['setpriv', '--bounding-set=-dac_override,-dac_read_search', '--'] : [];

const driven = useDrivenHost({
  launcher,
  async open(session) {
    await clickWhenShown(session, 'SPC Kalite Analizi');
    await waitFor('the SPC analysis', async () => (await session.pageText()).includes('Sınırda / Dikkat Gerektirir'));
  },
});
const toasts = () => shownToasts(driven.session);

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
  await recordToasts(driven.session);
  if (existsSync(folder())) chmodSync(folder(), 0o755);
  rmSync(folder(), { recursive: true, force: true });
});

for (const [kind, makeUnusable] of Object.entries(unusableFolders)) {
  test(`the chart PNG and the certificate into a ${kind} folder show the error toast, not success`, async () => {
    makeUnusable();
    const png = await toastAfterClicking(driven.session, 'PNG İndir', 'Dosya kaydedilemedi: ', `(${reasons[kind]})`);
    assert.match(png, /indirme klasörü kullanılamıyor|dosya oluşturulamadı/);
    const pdf = await toastAfterClicking(
      driven.session,
      'PDF Kalite Raporu İndir',
      'Dosya kaydedilemedi: ',
      `(${reasons[kind]})`,
    );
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
  await toastAfterClicking(
    driven.session,
    'Arşive Kaydet',
    'Arşive kaydedilemedi: mevcut arşiv okunamadı ve yedeği kaydedilemedi.',
  );
  const stored = await driven.session.execute('return localStorage.getItem("hlv_archive_projects_v2");');
  assert.ok(stored === unreadable, `stored text changed (${stored.length} characters)`);
  assert.ok(!(await toasts()).some((text) => text.includes('başarıyla')));
});
