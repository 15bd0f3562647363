// Close-to-exit time of the host window (a benchmark, not a test): a theme change leaves a local
// storage write pending, the close request arrives as from the window manager's close button, and
// the time runs until the host process has ended, beside the floor no waiting host can beat, the
// moment the last web engine process it started had ended. Median of several runs, each a fresh
// host on one profile.
//   node bench/host/close-time.mjs [runs]
// (MERIDEX_HOST_BINARY and MERIDEX_SEND_CLOSE_REQUEST name the host and the close helper,
// by default those in build/.)
import { spawnSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { median } from '../shared/timing.mjs';

const repositoryRoot = fileURLToPath(new URL('../..', import.meta.url));
const runs = Number(process.argv[2] ?? 9);
process.env.MERIDEX_HOST_BINARY ??= join(repositoryRoot, 'build/src/zorv-meridex');
const closeHelper =
  process.env.MERIDEX_SEND_CLOSE_REQUEST ?? join(repositoryRoot, 'build/tests/host/meridex-send-close-request');
// The harness reads the host binary from the environment when it is imported.
const { findWindowByTitle, waitFor, windowTitle, x11 } = await import('../../tests/host/window/harness.mjs');
const { startDrivenHost } = await import('../../tests/host/window/drivenHost.mjs');

const themeChoices = ['Siyah', 'Açık', 'Lacivert'];

function readOrEmpty(path) {
  try {
    return readFileSync(path, 'utf8');
  } catch {
    return '';
  }
}

// Gone, or ended and not yet reaped by its parent.
function hasEnded(pid) {
  const stat = readOrEmpty(`/proc/${pid}/stat`);
  return stat === '' || /^[ZXx]$/.test(stat.slice(stat.lastIndexOf(')') + 2, stat.lastIndexOf(')') + 3));
}

function webEngineChildren(pid) {
  return readdirSync(`/proc/${pid}/task`)
    .flatMap((task) => readOrEmpty(`/proc/${pid}/task/${task}/children`).split(' ').filter(Boolean))
    .filter((child) => /(^|\/)WebKit\w+Process$/.test(readOrEmpty(`/proc/${child}/cmdline`).split('\0')[0]));
}

const pause = new Int32Array(new SharedArrayBuffer(4));

// Sends the close request and watches, every half millisecond, for the helpers and the host to end.
function closeAndTime(display, windowId, hostPid, helpers) {
  const start = performance.now();
  const sent = spawnSync(closeHelper, [windowId], { env: { ...process.env, DISPLAY: display } });
  if (sent.status !== 0) throw new Error(`the close request failed: ${sent.stderr}`);
  const helperEnds = new Map();
  while (performance.now() - start < 30_000) {
    for (const helper of helpers) {
      if (!helperEnds.has(helper) && hasEnded(helper)) helperEnds.set(helper, performance.now() - start);
    }
    if (hasEnded(hostPid)) {
      const exit = performance.now() - start;
      const unended = helpers.filter((helper) => !helperEnds.has(helper));
      return { exit, lastHelper: unended.length ? null : Math.max(...helperEnds.values()) };
    }
    Atomics.wait(pause, 0, 0, 0.5);
  }
  throw new Error('the host did not end within 30 s of the close request');
}

const loadBefore = readFileSync('/proc/loadavg', 'utf8').trim();
const host = await startDrivenHost();
const results = [];
try {
  for (let run = 0; run < runs; run += 1) {
    const session = await host.openSession();
    await session.waitForPage();
    await waitFor('the theme menu', () => session.clickButton('Tema'));
    await waitFor('a theme', () => session.clickButton(themeChoices[run % themeChoices.length]));
    const windowId = await findWindowByTitle(host.xvfb.display, windowTitle);
    const hostPid = Number((await x11(host.xvfb.display, 'xdotool', 'getwindowpid', windowId)).trim());
    const helpers = webEngineChildren(hostPid);
    results.push(closeAndTime(host.xvfb.display, windowId, hostPid, helpers));
    await session.end();
    // The driver notices the host's end on its own; the next window must not meet this one.
    await waitFor('the window to go', async () => {
      const found = await x11(host.xvfb.display, 'xdotool', 'search', '--name', `^${windowTitle}$`).catch(() => '');
      return found.trim() === '';
    });
  }
} finally {
  await host.close();
}

const format = (ms) => (ms === null ? 'n/a' : ms.toFixed(0));
const floors = results.map((r) => r.lastHelper).filter((ms) => ms !== null);
console.log(`Close request to host exit, median of ${runs} runs (Xvfb, a storage write pending):`);
console.log(
  `  host exited              ${format(median(results.map((r) => r.exit)))} ms   (runs: ${results.map((r) => format(r.exit)).join(' ')})`,
);
console.log(
  `  last web engine process  ${floors.length ? format(median(floors)) : 'n/a'} ms   (runs: ${results.map((r) => format(r.lastHelper)).join(' ')})`,
);
const early = results.length - floors.length;
if (early) console.log(`  runs where the host ended before a web engine process: ${early}`);
console.log(`  load average             ${loadBefore} before, ${readFileSync('/proc/loadavg', 'utf8').trim()} after`);
