// Benchmark of the cutting data, surface roughness and thread views (not a test): every field
// change from its event to the second frame after it, and whether the new figures were already
// in the first frame, in headless chromium and in the real host window. Goal: every change
// recalculated and painted within two frames.
//   node bench/web/machining/machining-views.mjs [chromium] [host]    (both without arguments;
//   host: $MERIDEX_HOST_BINARY, default build/src/zorv-meridex)
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { readServedFolder, routeServedFolder } from '../../../tests/support/servedFolder.mjs';

const repositoryRoot = fileURLToPath(new URL('../../..', import.meta.url));
const distDir = join(repositoryRoot, 'dist');
const hostBinary = process.env.MERIDEX_HOST_BINARY ?? join(repositoryRoot, 'build/src/zorv-meridex');
const chromiumArgs = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];
const appOrigin = 'http://meridex.test';
const pageScript = readFileSync(new URL('./inPage.js', import.meta.url), 'utf8');
// Changes per field; the median of them is reported.
const rounds = 9;

async function measure(run) {
  const frameMs = await run('frameInterval');
  const views = {};
  for (const view of ['cuttingData', 'surfaceRoughness', 'threadTable']) views[view] = await run(view, rounds);
  return { frameMs, views };
}

function report(title, { frameMs, views }) {
  console.log(
    `\n${title}: idle frame interval ${frameMs.toFixed(1)} ms; goal: from the change to the 2nd frame after it ≤ 2 frames, the new figures in the 1st`,
  );
  for (const [view, rows] of Object.entries(views)) {
    console.log(`  ${view}`);
    for (const row of rows) {
      const frames = row.medianMs / frameMs;
      const inFirst = `${row.changedByFirstFrame}/${row.rounds} in the 1st frame`;
      // A quarter frame of slack for timer jitter: the floor itself measures 2.0 to 2.1 frames.
      const verdict = row.name.includes('floor') ? '' : frames <= 2.25 ? '  ok' : '  OVER';
      console.log(
        `    ${row.name.padEnd(34)} ${row.medianMs.toFixed(1).padStart(6)} ms median (max ${row.maxMs.toFixed(1).padStart(6)}) = ${frames.toFixed(2)} frames, ${inFirst}${verdict}`,
      );
    }
  }
}

async function inChromium() {
  const served = await readServedFolder(distDir, { fallbackToPage: true });
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
  try {
    const context = await browser.newContext({
      viewport: { width: 1360, height: 860 },
      deviceScaleFactor: 1,
      locale: 'tr-TR',
    });
    await context.route('**/*', (route) => route.abort());
    await routeServedFolder(context, appOrigin, served);
    const page = await context.newPage();
    await page.goto(appOrigin + '/');
    await page.getByRole('heading', { name: 'ZORV MERIDEX' }).waitFor();
    await page.addScriptTag({ content: pageScript });
    return await measure((fn, ...args) =>
      page.evaluate(([name, values]) => window.machiningViewsBench[name](...values), [fn, args]),
    );
  } finally {
    await browser.close();
  }
}

async function inHostWindow() {
  process.env.MERIDEX_HOST_BINARY = hostBinary;
  const { startDrivenHost } = await import('../../../tests/host/window/drivenHost.mjs');
  const { waitFor } = await import('../../../tests/host/window/harness.mjs');
  const host = await startDrivenHost();
  try {
    const session = await host.openSession();
    await session.waitForPage();
    await session.execute(pageScript);
    // Started, then polled: a WebDriver script may not run longer than its 30 s timeout.
    const run = async (fn, ...args) => {
      await session.execute(
        `window.benchReply = null;
         window.machiningViewsBench[arguments[0]](...arguments[1]).then(
           (value) => (window.benchReply = { value }),
           (error) => (window.benchReply = { error: String(error) }));`,
        [fn, args],
      );
      const reply = await waitFor(fn, () => session.execute('return window.benchReply;'), {
        timeoutMs: 600000,
        intervalMs: 200,
      });
      if (reply.error) throw new Error(`${fn}: ${reply.error}`);
      return reply.value;
    };
    const results = await measure(run);
    await session.end();
    return results;
  } finally {
    await host.close();
  }
}

const targets = process.argv.length > 2 ? process.argv.slice(2) : ['chromium', 'host'];
if (targets.includes('chromium')) report('chromium (headless), 1360 × 860', await inChromium());
if (!targets.includes('host')) {
  // chromium only
} else if (existsSync(hostBinary)) {
  try {
    report('host window (WebKitGTK under Xvfb), 1360 × 860', await inHostWindow());
  } catch (error) {
    console.log(`\nhost window: not measured (${error.message})`);
  }
} else {
  console.log(`\nhost window: not measured (no host at ${hostBinary}; tools/prepare.sh builds it)`);
}
