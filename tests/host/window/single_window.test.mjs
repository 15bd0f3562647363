// One window per profile: a second start on the same profile brings the running window to the
// front and ends, for two windows on one local storage would each keep only their own changes.
// start_while_closing.test.mjs has a start while the window closes.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  createUserProfile,
  findWindowByTitle,
  hostEnvironment,
  startHostDirectly,
  startXvfb,
  waitFor,
  windowTitle,
  x11,
} from './harness.mjs';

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
