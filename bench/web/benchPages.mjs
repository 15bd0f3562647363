// Where the page benchmarks run: the built page (dist/) in headless chromium with no network, and
// the real host window under Xvfb when the host is built. A benchmark gives its page script, the
// name of the object that script puts on window, how to open its view, and its measurements;
// each measurement is a call `run(fn, ...args)` of that object's function `fn` in the page.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { readServedFolder, routeServedFolder } from '../../tests/support/servedFolder.mjs';
import { appOrigin, chromiumArgs, chromiumExecutable } from '../../tests/support/chromium.mjs';
import { frames, median, sleep, waitUntil } from '../shared/timing.mjs';

const repositoryRoot = fileURLToPath(new URL('../..', import.meta.url));
const distDir = join(repositoryRoot, 'dist');
export const hostBinary = process.env.MERIDEX_HOST_BINARY ?? join(repositoryRoot, 'build/src/zorv-meridex');

/**
 * The text of the page script at `fileUrl` with the timing helpers of bench/shared/timing.mjs, and
 * the given functions, defined in front of it under their own names. All in one block: the
 * names stay the script's own, and `frames` hides window.frames from nothing but it.
 */
export function inPageScript(fileUrl, ...functions) {
  const definitions = [sleep, frames, median, waitUntil, ...functions].map((fn) => `const ${fn.name} = ${fn};`);
  return `{\n${definitions.join('\n')}\n${readFileSync(fileUrl, 'utf8')}}\n`;
}

/**
 * The built page in headless chromium: `openInChromium(page)` brings the view, the page script is
 * added, then `measure(run, { page, context })` runs `window[benchObject][fn](...args)` through `run`.
 */
export async function inChromium({ pageScript, benchObject, openInChromium, measure }) {
  const served = await readServedFolder(distDir, { fallbackToPage: true });
  const browser = await chromium.launch({ executablePath: chromiumExecutable, args: chromiumArgs });
  try {
    const context = await browser.newContext({
      viewport: { width: 1360, height: 860 },
      deviceScaleFactor: 1,
      locale: 'tr-TR',
    });
    // Other origins are aborted; the route added later answers the application origin.
    await context.route('**/*', (route) => route.abort());
    await routeServedFolder(context, appOrigin, served);
    const page = await context.newPage();
    await page.goto(appOrigin + '/');
    await openInChromium(page);
    await page.addScriptTag({ content: pageScript });
    return await measure(
      (fn, ...args) =>
        page.evaluate(([object, name, values]) => window[object][name](...values), [benchObject, fn, args]),
      { page, context },
    );
  } finally {
    await browser.close();
  }
}

/** The same in the real host window, driven through WebKitWebDriver; `run` polls for each reply. */
export async function inHostWindow({ pageScript, benchObject, openInHost, measure, replyTimeoutMs }) {
  process.env.MERIDEX_HOST_BINARY = hostBinary;
  const drivenHost = await import('../../tests/host/window/drivenHost.mjs');
  const { waitFor } = await import('../../tests/host/window/harness.mjs');
  const host = await drivenHost.startDrivenHost();
  try {
    const session = await host.openSession();
    await session.waitForPage();
    await openInHost(session, drivenHost, waitFor);
    await session.execute(pageScript);
    // Started, then polled: a WebDriver script may not run longer than its 30 s timeout.
    const run = async (fn, ...args) => {
      await session.execute(
        `window.benchReply = null;
         window[arguments[0]][arguments[1]](...arguments[2]).then(
           (value) => (window.benchReply = { value }),
           (error) => (window.benchReply = { error: String(error) }));`,
        [benchObject, fn, args],
      );
      const reply = await waitFor(fn, () => session.execute('return window.benchReply;'), {
        timeoutMs: replyTimeoutMs,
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

/**
 * Runs the benchmark in the places the command line names ("chromium", "host"; both without
 * arguments) and hands each place's results to `report(title, results)`.
 */
export async function runBenchPages(bench) {
  const targets = process.argv.length > 2 ? process.argv.slice(2) : ['chromium', 'host'];
  if (targets.includes('chromium')) bench.report(bench.chromiumTitle, await inChromium(bench));
  if (!targets.includes('host')) return;
  if (!existsSync(hostBinary)) {
    console.log(`\nhost window: not measured (no host at ${hostBinary}; tools/prepare.sh builds it)`);
    return;
  }
  try {
    bench.report(bench.hostTitle, await inHostWindow(bench));
  } catch (error) {
    console.log(`\nhost window: not measured (${error.message})`);
  }
}
