// The main window as the desktop sees it: title, size, size hints, position, icon, arguments and
// the exit status when it is closed or cannot open.
import { test, before, after } from 'node:test';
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

const closeHelper = process.env.MERIDEX_SEND_CLOSE_REQUEST;
const screen = { width: 1920, height: 1080 };

let xvfb;
let profile;
before(async () => {
  xvfb = await startXvfb();
  profile = createUserProfile();
});
after(async () => {
  await xvfb?.stop();
  await profile?.remove();
});

async function closeAndWait(windowId, host) {
  await x11(xvfb.display, closeHelper, windowId);
  return host.exited;
}

test('one centred 1360 × 860 window titled "Zorv Meridex" with a 1050 × 680 minimum; closing exits 0', async () => {
  const host = startHostDirectly({ env: hostEnvironment({ display: xvfb.display, profile }) });
  try {
    const id = await findWindowByTitle(xvfb.display, windowTitle);
    assert.equal((await x11(xvfb.display, 'xdotool', 'getwindowname', id)).trim(), windowTitle);

    const geometry = await waitFor('the window geometry', async () => {
      const text = await x11(xvfb.display, 'xdotool', 'getwindowgeometry', '--shell', id);
      return Object.fromEntries(
        text
          .trim()
          .split('\n')
          .map((line) => line.split('='))
          .map(([k, v]) => [k, Number(v)]),
      );
    });
    assert.equal(geometry.WIDTH, 1360);
    assert.equal(geometry.HEIGHT, 860);
    assert.equal(geometry.X, (screen.width - 1360) / 2);
    assert.equal(geometry.Y, (screen.height - 860) / 2);

    const hints = await x11(xvfb.display, 'xprop', '-id', id, 'WM_NORMAL_HINTS');
    assert.match(hints, /program specified minimum size: 1050 by 680/);
    assert.doesNotMatch(hints, /maximum size/);

    const icon = await x11(xvfb.display, 'xprop', '-id', id, '-notype', '_NET_WM_ICON');
    assert.match(icon, /Icon \(16 x 16\)/);

    const windows = (await x11(xvfb.display, 'xdotool', 'search', '--onlyvisible', '--name', '.')).trim().split('\n');
    assert.equal(windows.length, 1, 'the host opens exactly one window');

    const { code, signal } = await closeAndWait(id, host);
    assert.deepEqual({ code, signal }, { code: 0, signal: null });
  } finally {
    host.child.kill();
  }
});

test('arguments are ignored: GTK options such as --display do not reach GTK', async () => {
  const args = ['--display=:9999', '--help', '--gtk-debug=all', 'anything'];
  const host = startHostDirectly({ env: hostEnvironment({ display: xvfb.display, profile }), args });
  try {
    const id = await findWindowByTitle(xvfb.display, windowTitle);
    const { code } = await closeAndWait(id, host);
    assert.equal(code, 0);
  } finally {
    host.child.kill();
  }
});

test('without a display the host reports the failure on stderr and exits 101', async () => {
  const host = startHostDirectly({
    env: hostEnvironment({ display: null, profile }),
    args: ['--display', xvfb.display],
  });
  const { code, stderr } = await host.exited;
  assert.equal(code, 101);
  assert.match(stderr, /fatal error in runApplication: error while running the application: .*display/);
});
