// Starts against a host that is stopped (SIGSTOP) take no answer: each gives up within its limit,
// says why in a small window of its own, and ends with status 101 once the user has closed it,
// however many there are (the listener's backlog fills, and later starts wait in connect itself).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  createUserProfile,
  findWindowByTitle,
  hostEnvironment,
  shownWindowsOf,
  startHostDirectly,
  startXvfb,
  waitFor,
  windowTitle,
  x11,
} from './harness.mjs';

const closeHelper = process.env.MERIDEX_SEND_CLOSE_REQUEST;
const starts = 12;
// The host's limit for an answer is 10 s; four times that, and a start of GTK on a busy machine.
const answerGuardMs = 4 * 10_000 + 20_000;

test('every start against a stopped host gives up in time, says why in a window, and ends with 101', async () => {
  const xvfb = await startXvfb();
  const { display } = xvfb;
  const profile = createUserProfile();
  const env = hostEnvironment({ display, profile });
  const hung = startHostDirectly({ env });
  const later = [];
  try {
    const mainWindow = await findWindowByTitle(display, windowTitle);
    process.kill(hung.child.pid, 'SIGSTOP');
    for (let start = 0; start < starts; start++) later.push(startHostDirectly({ env }));

    const notices = await Promise.all(
      later.map((start) =>
        waitFor('the reason in a window', async () => (await shownWindowsOf(display, start.child.pid))[0], {
          timeoutMs: answerGuardMs,
        }),
      ),
    );
    for (const [index, notice] of notices.entries()) {
      assert.equal((await x11(display, 'xdotool', 'getwindowname', notice)).trim(), windowTitle);
      assert.equal(later[index].child.exitCode, null, 'the status waits until the user has read it');
    }
    // Its button (Enter) or the window's close button.
    for (const [index, notice] of notices.entries()) {
      if (index % 2 === 0) {
        await x11(display, 'xdotool', 'windowfocus', '--sync', notice);
        await x11(display, 'xdotool', 'key', 'Return');
      } else {
        await x11(display, closeHelper, notice);
      }
    }
    for (const { code, stderr } of await Promise.all(later.map((start) => start.exited))) {
      assert.equal(code, 101);
      assert.match(stderr, /the instance already running on this profile does not answer/);
    }

    // Going on, the host has lost nothing: the next start hands over to it.
    process.kill(hung.child.pid, 'SIGCONT');
    const handedOver = await startHostDirectly({ env }).exited;
    assert.equal(handedOver.code, 0);
    assert.match(handedOver.stderr, /already running on this profile; its window was brought to the front/);
    await x11(display, closeHelper, mainWindow);
    assert.equal((await hung.exited).code, 0);
  } finally {
    try {
      process.kill(hung.child.pid, 'SIGCONT');
    } catch {
      // ended
    }
    for (const start of [hung, ...later]) start.child.kill();
    await xvfb.stop();
    await profile.remove();
  }
});
