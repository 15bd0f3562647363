// A start while the window on the same profile closes, with a web engine that takes long to write
// (a slow disk, here a network process stopped with SIGSTOP): the closing host holds the profile
// until its web engine has ended, however long, and the start waits, says so in a small window,
// and opens only then, on all the data written before the close.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, readlinkSync } from 'node:fs';
import { join } from 'node:path';
import { startDrivenHost } from './drivenHost.mjs';
import {
  findWindowByTitle,
  hostEnvironment,
  shownWindowsOf,
  startHostDirectly,
  waitFor,
  webEngineChildren,
  windowTitle,
  x11,
} from './harness.mjs';

const closeHelper = process.env.MERIDEX_SEND_CLOSE_REQUEST;
const archiveKey = 'hlv_archive_projects_v2';
// The web engine's data folder of the profile, named after the program's identifier.
const profileFolder = (profile) => join(profile.dataHome, 'com.zorv.meridex');

const records = ['A-101', 'A-102', 'A-103'].map((id, index) => ({
  id,
  date: '17.12.2026 10:0' + index,
  type: 'COST',
  title: `Flanş ${index + 1}`,
  badge: 'Teklif',
  summary: 'Birim fiyat 120.00 ₺',
  data: {},
}));

/** Running, as opposed to gone or ended and waiting to be reaped. */
function isRunning(pid) {
  try {
    return !/^\d+ \(.*\) [ZX]/.test(readFileSync(`/proc/${pid}/stat`, 'utf8'));
  } catch {
    return false;
  }
}

/** The files a process has open under `folder`. */
const openFilesUnder = (pid, folder) =>
  readdirSync(`/proc/${pid}/fd`)
    .map((fd) => {
      try {
        return readlinkSync(`/proc/${pid}/fd/${fd}`);
      } catch {
        return '';
      }
    })
    .filter((target) => target.startsWith(folder));

test('a start waits with a notice while the closing host writes, then opens on all that was written', async () => {
  const host = await startDrivenHost();
  const { display } = host.xvfb;
  const env = hostEnvironment({ display, profile: host.profile });
  let network;
  const starts = [];
  try {
    const session = await host.openSession();
    await session.waitForPage();
    const [first] = webEngineChildren(host.driver.pid);
    network = await waitFor('the network process', () =>
      webEngineChildren(first.pid).find(({ program }) => program === 'WebKitNetworkProcess'),
    );
    await session.execute(`localStorage.setItem('${archiveKey}', arguments[0]); return true;`, [
      JSON.stringify(records),
    ]);
    // From here on the network process writes nothing, as on a disk that takes very long.
    process.kill(network.pid, 'SIGSTOP');
    const mainWindow = await findWindowByTitle(display, windowTitle);
    await x11(display, closeHelper, mainWindow);
    await waitFor('the window to go', async () => (await shownWindowsOf(display, first.pid)).length === 0);

    const waiting = startHostDirectly({ env });
    const givingUp = startHostDirectly({ env });
    starts.push(waiting, givingUp);
    const [notice, otherNotice] = await Promise.all(
      starts.map((start) =>
        waitFor('its waiting notice', async () => (await shownWindowsOf(display, start.child.pid))[0]),
      ),
    );
    // Past the time the host used to give up on its web engine and free the profile.
    await waitFor('the closing host to say it still waits', () =>
      /web engine processes still running 5000 ms after the window closed; the profile stays held/.test(
        host.driver.log(),
      ),
    );
    assert.ok(isRunning(first.pid), 'the closing host holds the profile');
    assert.equal((await x11(display, 'xdotool', 'getwindowname', notice)).trim(), windowTitle);
    for (const start of starts) {
      assert.equal(start.child.exitCode, null, 'the start waits');
      assert.deepEqual(webEngineChildren(start.child.pid), [], 'it has started no web engine');
      assert.deepEqual(
        openFilesUnder(start.child.pid, profileFolder(host.profile)),
        [],
        'it reads nothing of the profile',
      );
    }
    assert.deepEqual(await shownWindowsOf(display, waiting.child.pid), [notice], 'no main window beside the notice');

    // "Vazgeç" gives that start up; the other goes on waiting.
    await x11(display, 'xdotool', 'windowfocus', '--sync', otherNotice);
    await x11(display, 'xdotool', 'key', 'Return');
    const gaveUp = await givingUp.exited;
    assert.equal(gaveUp.code, 0);
    assert.match(gaveUp.stderr, /the start was given up while the window closing on this profile wrote its data/);
    assert.equal(waiting.child.exitCode, null);

    process.kill(network.pid, 'SIGCONT');
    const opened = await waitFor('the waiting start to open its window', async () => {
      const shown = await shownWindowsOf(display, waiting.child.pid);
      return shown.length === 1 && shown[0] !== notice && shown[0];
    });
    assert.ok(!isRunning(first.pid) && !isRunning(network.pid), 'it opened after the closing host had ended');
    await x11(display, closeHelper, opened);
    assert.equal((await waiting.exited).code, 0);

    await session.end();
    const check = await host.openSession();
    await check.waitForPage();
    const stored = JSON.parse(await check.execute(`return localStorage.getItem('${archiveKey}');`));
    assert.deepEqual(
      stored.map(({ id }) => id),
      records.map(({ id }) => id),
    );
    await check.end();
  } finally {
    if (network) {
      try {
        process.kill(network.pid, 'SIGKILL');
      } catch {
        // ended
      }
    }
    for (const start of starts) start.child.kill();
    await host.close();
  }
});
