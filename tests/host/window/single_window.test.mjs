// One window per profile: a second start on the same profile brings the running window to the
// front and ends, for two windows on one local storage would each keep only their own changes.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  createUserProfile,
  findWindowByTitle,
  hostEnvironment,
  sleep,
  startHostDirectly,
  startXvfb,
  waitFor,
  webEngineChildren,
  windowTitle,
  x11,
} from './harness.mjs';

const closeHelper = process.env.MERIDEX_SEND_CLOSE_REQUEST;

// The web engine ends its helpers with the host; one may be gone already.
const killIfRunning = (pid) => {
  try {
    process.kill(pid, 'SIGKILL');
  } catch {
    // gone
  }
};

let xvfb;
before(async () => {
  xvfb = await startXvfb();
});
after(() => xvfb?.stop());

/** The ids of the shown windows titled "Zorv Meridex". */
const shownWindows = async () => {
  const found = await x11(xvfb.display, 'xdotool', 'search', '--onlyvisible', '--name', `^${windowTitle}$`).catch(
    () => '',
  );
  return found.trim().split('\n').filter(Boolean);
};

async function closeHost(host) {
  await x11(xvfb.display, closeHelper, await findWindowByTitle(xvfb.display, windowTitle));
  return host.exited;
}

test('a second start on the same profile brings the hidden window back and ends; another profile has its own', async () => {
  const profile = createUserProfile();
  const other = createUserProfile();
  const env = hostEnvironment({ display: xvfb.display, profile });
  const first = startHostDirectly({ env });
  let third;
  try {
    const window = await findWindowByTitle(xvfb.display, windowTitle);
    // As if the user had hidden it: without a window manager, unmapped is what a minimised window is.
    await x11(xvfb.display, 'xdotool', 'windowunmap', '--sync', window);
    assert.deepEqual(await shownWindows(), []);

    const second = startHostDirectly({ env });
    const { code, stderr } = await second.exited;
    assert.equal(code, 0);
    assert.match(stderr, /already running on this profile; its window was brought to the front/);
    await waitFor('the window to come back', async () => (await shownWindows()).includes(window));
    assert.deepEqual(await shownWindows(), [window]);
    await waitFor(
      'the window to take the focus',
      async () => (await x11(xvfb.display, 'xdotool', 'getwindowfocus')).trim() === window,
    );
    assert.equal(first.child.exitCode, null, 'the first host runs on');

    third = startHostDirectly({ env: hostEnvironment({ display: xvfb.display, profile: other }) });
    await waitFor('a window for the other profile', async () => (await shownWindows()).length === 2);
  } finally {
    first.child.kill();
    third?.child.kill();
    await Promise.all([first.exited, third?.exited]);
    await profile.remove();
    await other.remove();
  }
});

test('a start while the running window closes waits until that host has ended, then opens its own', async () => {
  const profile = createUserProfile();
  const env = hostEnvironment({ display: xvfb.display, profile });
  const first = startHostDirectly({ env });
  let second;
  let stuck;
  try {
    const window = await findWindowByTitle(xvfb.display, windowTitle);
    // A network process that does not end keeps the closing host waiting for its 5 s limit.
    stuck = await waitFor('the network process', () =>
      webEngineChildren(first.child.pid).find(({ program }) => program === 'WebKitNetworkProcess'),
    );
    process.kill(stuck.pid, 'SIGSTOP');
    await x11(xvfb.display, closeHelper, window);
    await waitFor('the window to go', async () => (await shownWindows()).length === 0);

    second = startHostDirectly({ env });
    await sleep(1500);
    assert.equal(first.child.exitCode, null, 'the first host still waits for its network process');
    assert.equal(second.child.exitCode, null, 'the second start waits rather than ending');
    assert.deepEqual(await shownWindows(), [], 'no window opens beside the closing one');

    assert.equal((await first.exited).code, 0);
    killIfRunning(stuck.pid);
    await findWindowByTitle(xvfb.display, windowTitle).catch(async (error) => {
      second.child.kill();
      throw new Error(`${error.message}; the second host said: ${(await second.exited).stderr}`);
    });
    assert.equal((await closeHost(second)).code, 0);
  } finally {
    if (stuck) killIfRunning(stuck.pid);
    first.child.kill();
    second?.child.kill();
    await profile.remove();
  }
});
