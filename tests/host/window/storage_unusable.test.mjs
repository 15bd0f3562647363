// A storage folder that cannot keep a change: the web engine would take every write and drop it,
// so the page must say why "Arşive Kaydet" did not save, claim no success, and the host must say
// it on its error output. A read-only folder, one that cannot be created, and a full disk.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { chmodSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { clickWhenShown, startDrivenHost } from './drivenHost.mjs';
import { sleep, waitFor } from './harness.mjs';
import { recordToasts, shownToasts, toastAfterClicking } from './toastRecorder.mjs';

// Permissions do not stop root: there the host runs without the capability that overrides them.
const dropPermissionOverride =
  process.getuid?.() === 0 ? ['setpriv', '--bounding-set=-dac_override,-dac_read_search', '--'] : [];
const storageFolder = (profile) => join(profile.dataHome, 'com.zorv.meridex');

async function openSpcView(host) {
  const session = await host.openSession();
  await session.waitForPage();
  await clickWhenShown(session, 'SPC Kalite Analizi');
  await waitFor('the SPC analysis', async () => (await session.pageText()).includes('Sınırda / Dikkat Gerektirir'));
  await recordToasts(session);
  return session;
}

const archiveLength = (session) =>
  session.execute('return JSON.parse(localStorage.getItem("hlv_archive_projects_v2") ?? "[]").length;');

const unusableFolders = [
  {
    kind: 'read-only',
    launcher: dropPermissionOverride,
    prepare(profile) {
      mkdirSync(storageFolder(profile), { recursive: true });
      chmodSync(storageFolder(profile), 0o555);
    },
    reason: 'depolama klasörü oluşturulamadı (yazma izni yok).',
  },
  {
    kind: 'uncreatable',
    launcher: [],
    prepare(profile) {
      mkdirSync(join(profile.home, '.local'), { recursive: true });
      writeFileSync(profile.dataHome, 'dosya');
    },
    reason: 'depolama klasörü oluşturulamadı (yolunda klasör yerine bir dosya var).',
  },
];

for (const { kind, launcher, prepare, reason } of unusableFolders) {
  test(`a ${kind} storage folder: "Arşive Kaydet" says why, stores nothing, and the host says so`, async () => {
    const host = await startDrivenHost({ prepareProfile: prepare, launcher });
    try {
      const session = await openSpcView(host);
      await toastAfterClicking(session, 'Arşive Kaydet', `Arşive kaydedilemedi: ${reason}`);
      const shown = await shownToasts(session);
      assert.ok(!shown.some((text) => text.includes('başarıyla')), shown.join(' | '));
      assert.equal(await archiveLength(session), 0);
      assert.match(host.driver.log(), /zorv-meridex: local storage in .* cannot keep changes: /);
      await session.end();
    } finally {
      if (kind === 'read-only') chmodSync(storageFolder(host.profile), 0o755);
      await host.close();
    }
  });
}

// A small file system mounted under the storage folder, filled while the window is open.
let mountProbe;
before(() => {
  mountProbe = mkdtempSync(join(tmpdir(), 'meridex-mount-'));
  try {
    execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=1m', 'tmpfs', mountProbe], { stdio: 'ignore' });
    execFileSync('umount', [mountProbe]);
  } catch {
    mountProbe = undefined;
  }
});
after(() => mountProbe && rmSync(mountProbe, { recursive: true, force: true }));

test('a full disk: the save that no longer fits says so, the one before it went through', async (t) => {
  if (!mountProbe) {
    t.skip('a tmpfs cannot be mounted here (needs root and the right to mount): the full disk is not tested');
    return;
  }
  let folder;
  const host = await startDrivenHost({
    prepareProfile(profile) {
      folder = storageFolder(profile);
      mkdirSync(folder, { recursive: true });
      execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=8m', 'tmpfs', folder]);
    },
  });
  try {
    const session = await openSpcView(host);
    await toastAfterClicking(session, 'Arşive Kaydet', 'SPC Analizi başarıyla Arşive kaydedildi!');
    try {
      execFileSync('dd', ['if=/dev/zero', `of=${join(folder, 'dolgu')}`, 'bs=64k'], { stdio: 'ignore' });
    } catch {
      // dd ends with "No space left on device": the file system is full.
    }
    await recordToasts(session);
    // A second click within the double-click time (500 ms) is not a second save.
    await sleep(600);
    await toastAfterClicking(session, 'Arşive Kaydet', 'Arşive kaydedilemedi: diskte yer kalmadı.');
    const shown = await shownToasts(session);
    assert.ok(!shown.some((text) => text.includes('başarıyla')), shown.join(' | '));
    assert.equal(await archiveLength(session), 1);
    assert.match(host.driver.log(), /cannot keep changes: diskte yer kalmadı/);
    await session.end();
  } finally {
    // Detached at once; the web engine's processes may hold files in it a moment longer.
    execFileSync('umount', ['-l', folder]);
    await host.close();
  }
});
