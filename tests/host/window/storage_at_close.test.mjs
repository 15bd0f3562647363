// Closing the window: a change written to local storage just before is there in the next run, even
// when everything the host leaves behind is killed the moment it exits (as a power cut right after
// closing would); and the host's wait for a web engine that takes long is said on stderr.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { openSession, startDrivenHost } from './drivenHost.mjs';
import {
  applicationName,
  createUserProfile,
  findWindowByTitle,
  hostBinary,
  hostEnvironment,
  startHostDirectly,
  startXvfb,
  waitFor,
  webEngineChildren,
  windowTitle,
  x11,
} from './harness.mjs';

const closeHelper = process.env.MERIDEX_SEND_CLOSE_REQUEST;
const killGroupOnExit = process.env.MERIDEX_KILL_GROUP_ON_EXIT;

// The theme menu's choice in each round, and what it stores.
const rounds = [
  { label: 'Siyah', theme: 'theme-black' },
  { label: 'Açık', theme: 'theme-light' },
  { label: 'Lacivert', theme: 'theme-navy' },
  { label: 'Siyah', theme: 'theme-black' },
  { label: 'Açık', theme: 'theme-light' },
];

test('a theme chosen right before the close button is kept when the host exits', async () => {
  const host = await startDrivenHost();
  const exitFile = join(host.profile.home, 'host-exit-status');
  const startRun = async () => {
    rmSync(exitFile, { force: true });
    const session = await openSession(host.driver, {
      name: applicationName,
      binary: killGroupOnExit,
      args: [exitFile, hostBinary, '--automation'],
    });
    await session.waitForPage();
    return session;
  };
  const storedTheme = (session) => session.execute('return localStorage.getItem("hlv_theme");');
  try {
    let expected = null;
    for (const [index, { label, theme }] of rounds.entries()) {
      const session = await startRun();
      assert.equal(await storedTheme(session), expected, `run ${index + 1} finds what run ${index} chose`);

      await waitFor('the theme menu', () => session.clickButton('Tema'));
      await waitFor(`the "${label}" theme`, () => session.clickButton(label));
      // Stored once the host has checked this change and the value read back.
      await waitFor(`the "${label}" theme stored`, async () => (await storedTheme(session)) === theme);

      await x11(host.xvfb.display, closeHelper, await findWindowByTitle(host.xvfb.display, windowTitle));
      await waitFor('the host and what it left behind to end', () => existsSync(exitFile), { timeoutMs: 30_000 });
      assert.equal(readFileSync(exitFile, 'utf8').trim(), '0', 'the host exits with status 0');
      await session.end();
      expected = theme;
    }
    const last = await startRun();
    assert.equal(await storedTheme(last), expected, 'the last run finds what the fifth chose');
    await last.end();
  } finally {
    await host.close();
  }
});

test('a stuck network process holds the exit until it goes on, which the host reports after 5 s', async () => {
  const xvfb = await startXvfb();
  const profile = createUserProfile();
  const host = startHostDirectly({ env: hostEnvironment({ display: xvfb.display, profile }) });
  let said = '';
  host.child.stderr.on('data', (chunk) => (said += chunk));
  let stuck;
  try {
    const window = await findWindowByTitle(xvfb.display, windowTitle);
    stuck = await waitFor('the network process', () =>
      webEngineChildren(host.child.pid).find(({ program }) => program === 'WebKitNetworkProcess'),
    );
    process.kill(stuck.pid, 'SIGSTOP');
    await x11(xvfb.display, closeHelper, window);
    await waitFor('the report of the long wait', () =>
      /web engine processes still running 5000 ms after the window closed; the profile stays held/.test(said),
    );
    assert.equal(host.child.exitCode, null, 'the host waits on');
    process.kill(stuck.pid, 'SIGCONT');
    const { code, stderr } = await host.exited;
    assert.equal(code, 0);
    assert.match(stderr, /the web engine processes ended \d+ ms after the window closed/);
  } finally {
    host.child.kill();
    if (stuck) {
      try {
        process.kill(stuck.pid, 'SIGKILL');
      } catch {
        // ended as it should
      }
    }
    await xvfb.stop();
    await profile.remove();
  }
});
