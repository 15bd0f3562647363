// A damaged local storage database at start-up: the web engine would delete it at its first read
// and start afresh without a word. The host must copy it into the download folder first and the
// page must say where the copy is; when no copy can be made the files must stay. A database left
// between two checkpoints by a kill is healthy and must be left alone.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync, renameSync, statSync, truncateSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { startAttachedHost } from './attachedHost.mjs';
import {
  createUserProfile,
  findWindowByTitle,
  startXvfb,
  waitFor,
  webEngineChildren,
  windowTitle,
  x11,
} from './harness.mjs';

const closeHelper = process.env.MERIDEX_SEND_CLOSE_REQUEST;
const damagedNotice = 'Yerel depolama dosyası hasarlı bulundu; arşiv ve ayarlar boş başladı.';

let xvfb;
let profile;
let database;
before(async () => {
  xvfb = await startXvfb();
  profile = createUserProfile();
  database = join(profile.dataHome, 'com.zorv.meridex', 'localstorage', 'meridex_app_0.localstorage');
});
after(async () => {
  await xvfb?.stop();
  await profile?.remove();
});

const sizeOf = (file) => (existsSync(file) ? statSync(file).size : 0);
const archiveLength = (session) =>
  session.execute('return JSON.parse(localStorage.getItem("hlv_archive_projects_v2") ?? "[]").length;');
const shownToastTexts = (session) =>
  session.execute('return [...document.querySelectorAll("[data-sonner-toast]")].map((toast) => toast.textContent);');
const toastWith = (session, part) =>
  waitFor(`a toast with "${part}"`, async () => (await shownToastTexts(session)).find((text) => text.includes(part)));

/** One host run on the test's profile: `check(session, host)` once its page is up. */
async function run(check) {
  const host = await startAttachedHost({ display: xvfb.display, profile });
  try {
    const session = await host.attach();
    await session.waitForPage();
    return await check(session, host);
  } finally {
    await host.stop();
  }
}

/** Closes the window as its close button would and waits until the host has ended. */
async function closeWindow(host) {
  await x11(xvfb.display, closeHelper, await findWindowByTitle(xvfb.display, windowTitle));
  const { code, stderr } = await host.exited;
  assert.equal(code, 0, stderr);
}

// 300 records as the archive stores them (one key, one JSON text).
const records = Array.from({ length: 300 }, (_, index) => ({
  type: 'SPC',
  title: `Parça ${index}`,
  badge: 'Cpk 1.33',
  summary: 'N=50 ölçüm | Ort=25.001 mm | PPM=12',
  data: { partName: `Parça ${index}`, measurementsText: '25.001\n'.repeat(50) },
  id: `ARC-${index}`,
  date: '17.12.2026 10:00',
}));

test('a kill between checkpoints is healthy; a truncated database is copied aside, an overwritten one kept', async () => {
  // A kill -9 of the host and its web engine once the records are on disk, before any checkpoint.
  await run(async (session, host) => {
    await session.execute('localStorage.setItem("hlv_archive_projects_v2", arguments[0]); return true;', [
      JSON.stringify(records),
    ]);
    const text = JSON.stringify(records).length;
    await waitFor('the records on disk', () => sizeOf(database) + sizeOf(`${database}-wal`) > 2 * text);
    for (const { pid } of webEngineChildren(host.child.pid)) process.kill(pid, 'SIGKILL');
    host.child.kill('SIGKILL');
    await host.exited;
  });
  assert.ok(sizeOf(`${database}-wal`) > sizeOf(database), 'the log holds what the main file lacks');

  await run(async (session, host) => {
    assert.equal(await archiveLength(session), 300);
    await closeWindow(host);
    const { stderr } = await host.exited;
    assert.doesNotMatch(stderr, /damaged/);
    assert.ok(!existsSync(profile.downloadDir), 'no rescue copy of a healthy database');
  });

  const healthy = readFileSync(database);
  truncateSync(database, Math.floor(healthy.length / 2) + 100);
  const truncated = readFileSync(database);
  await run(async (session, host) => {
    const notice = await toastWith(session, damagedNotice);
    const copy = /indirme klasörüne kaydedildi: (yerel_depolama_kurtarma_\d{4}-\d\d-\d\d\.sqlite3)$/.exec(notice)?.[1];
    assert.ok(copy, notice);
    assert.deepEqual(readFileSync(join(profile.downloadDir, copy)), truncated, 'the copy holds the damaged bytes');
    assert.equal(await archiveLength(session), 0, 'the engine started afresh');
    await closeWindow(host);
    assert.match(
      (await host.exited).stderr,
      /local storage database .*meridex_app_0\.localstorage was damaged \(.*\); its rescue copy is .*yerel_depolama_kurtarma_/,
    );
  });

  // Overwritten, and a file where the download folder should be: no copy can be made.
  const overwritten = Buffer.concat([Buffer.from('bu dosya başka bir programın '.repeat(10)), healthy.subarray(300)]);
  writeFileSync(database, overwritten);
  renameSync(profile.downloadDir, `${profile.downloadDir}.önceki`);
  writeFileSync(profile.downloadDir, 'dosya');
  await run(async (session, host) => {
    const notice = await toastWith(session, damagedNotice);
    assert.match(notice, /Kurtarma kopyası indirme klasörüne yazılamadı \(.*yolunda klasör yerine bir dosya var\)\)/);
    const kept = /hasarlı dosya şurada saklandı: (.+)$/.exec(notice)?.[1];
    assert.ok(kept?.includes('meridex_app_0.localstorage.hasarli-'), notice);
    assert.deepEqual(readFileSync(kept), overwritten, 'the damaged file is kept as it was');
    assert.equal(await archiveLength(session), 0);
    await closeWindow(host);
    assert.match((await host.exited).stderr, /no rescue copy could be made \(.*\), its files were kept as /);
    assert.deepEqual(readFileSync(kept), overwritten, 'the engine left the kept file alone');
  });
  // One rescue set, of the truncated database: its -wal and -shm come along when the engine left them.
  const names = readdirSync(`${profile.downloadDir}.önceki`);
  const copies = names.filter((name) => name.endsWith('.sqlite3'));
  assert.equal(copies.length, 1, `one copy, of the truncated database: ${names.join(', ')}`);
  assert.ok(
    names.every((name) => name === copies[0] || name === `${copies[0]}-wal` || name === `${copies[0]}-shm`),
    names.join(', '),
  );
});
