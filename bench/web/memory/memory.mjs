// Benchmark (not a test) of memory over many view switches: the resident memory (VmRSS) of the
// web process, 5 s after 30 and after 300 switches, for home ↔ SPC, for home → G-code (a
// 100k-line program pasted) → SPC, and, as the floor under both, the SPC view's markup put in and
// taken out with no script framework. In headless chromium (its renderer, and the JavaScript heap
// after a forced collection) and in the real host window under Xvfb (its WebKitWebProcess).
//   node bench/web/memory/memory.mjs [chromium] [host] [spc] [gcode] [floor]
//   (every place and scenario without arguments; host: $MERIDEX_HOST_BINARY, default
//   build/src/zorv-meridex; MERIDEX_BENCH_SMAPS=1 also prints the mappings that grew most)
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { generateProgram } from '../../engine/generate-program.mjs';
import { readServedFolder, routeServedFolder } from '../../../tests/support/servedFolder.mjs';
import { appOrigin, chromiumArgs, chromiumExecutable } from '../../../tests/support/chromium.mjs';
import {
  findWebProcess,
  isChromiumRenderer,
  isWebKitWebProcess,
  largestChanges,
  residentByMapping,
  residentMemory,
} from './processMemory.mjs';

const repositoryRoot = fileURLToPath(new URL('../../..', import.meta.url));
const hostBinary = process.env.MERIDEX_HOST_BINARY ?? join(repositoryRoot, 'build/src/zorv-meridex');
const firstReading = 30;
const secondReading = 300;
const settleMs = 5000;
const goalGrowth = 0.1;
const scenarios = {
  spc: { title: 'home ↔ SPC', fn: 'homeSpc' },
  gcode: { title: 'home → G-code (100k lines pasted) → SPC', fn: 'gcodeCycle' },
  floor: { title: 'floor: the SPC markup in and out, no React', fn: 'markupOnly' },
};
const pageScript = `const generateProgram = ${generateProgram.toString()};\n${readFileSync(new URL('./inPage.js', import.meta.url), 'utf8')}`;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const showSmaps = process.env.MERIDEX_BENCH_SMAPS === '1';

/** Readings at the start, after 30 and after 300 switches; `extra()` adds place-specific figures. */
async function measureScenario(run, webProcess, fn, extra) {
  const reading = async () => {
    await sleep(settleMs);
    return {
      ...residentMemory(webProcess),
      ...(await extra()),
      mappings: showSmaps ? residentByMapping(webProcess) : null,
    };
  };
  const start = await reading();
  await run(fn, firstReading);
  const first = await reading();
  await run(fn, secondReading - firstReading);
  const second = await reading();
  return { start, first, second };
}

const mb = (kb) => `${(kb / 1024).toFixed(0).padStart(5)} MB`;
const percent = (from, to) => `${(((to - from) / from) * 100).toFixed(1).padStart(6)} %`;

function report(place, title, { start, first, second }) {
  const growth = (second.rss - first.rss) / first.rss;
  const perSwitch = (second.rss - first.rss) / 1024 / (secondReading - firstReading);
  console.log(`  ${title}   load ${readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ')}`);
  console.log(
    `    VmRSS at start ${mb(start.rss)}, after ${firstReading} ${mb(first.rss)}, after ${secondReading} ${mb(second.rss)}: ${percent(first.rss, second.rss)} (${perSwitch.toFixed(2)} MB a switch)   goal < ${goalGrowth * 100} %${growth < goalGrowth ? '  ok' : '  OVER'}`,
  );
  for (const part of ['anon', 'file', 'shmem']) {
    console.log(`      ${part.padEnd(6)} ${mb(first[part])} → ${mb(second[part])}`);
  }
  if (first.jsHeap !== undefined) {
    console.log(`      JavaScript heap after a collection ${mb(first.jsHeap)} → ${mb(second.jsHeap)}`);
  }
  if (showSmaps) {
    for (const { name, deltaKb } of largestChanges(first.mappings, second.mappings)) {
      console.log(`      ${(deltaKb / 1024).toFixed(1).padStart(8)} MB  ${name}`);
    }
  }
  void place;
}

async function inChromium(fn) {
  const served = await readServedFolder(join(repositoryRoot, 'dist'), { fallbackToPage: true });
  const browser = await chromium.launch({ executablePath: chromiumExecutable, args: chromiumArgs });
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
    const inspector = await context.newCDPSession(page);
    const jsHeap = async () => {
      await inspector.send('HeapProfiler.collectGarbage');
      return { jsHeap: (await inspector.send('Runtime.getHeapUsage')).usedSize / 1024 };
    };
    const run = (name, ...args) => page.evaluate(([name, args]) => window.memoryBench[name](...args), [name, args]);
    return await measureScenario(run, findWebProcess(isChromiumRenderer), fn, jsHeap);
  } finally {
    await browser.close();
  }
}

async function inHostWindow(fn) {
  process.env.MERIDEX_HOST_BINARY = hostBinary;
  // What the host sets for itself on a machine without a GPU render node.
  process.env.WEBKIT_SKIA_ENABLE_CPU_RENDERING ??= '1';
  const drivenHost = await import('../../../tests/host/window/drivenHost.mjs');
  const { waitFor } = await import('../../../tests/host/window/harness.mjs');
  const host = await drivenHost.startDrivenHost();
  try {
    const session = await host.openSession();
    await session.waitForPage();
    await session.execute(pageScript);
    // Started, then polled: a WebDriver script may not run longer than its 30 s timeout.
    const run = async (name, ...args) => {
      await session.execute(
        `window.benchReply = null;
         window.memoryBench[arguments[0]](...arguments[1]).then(
           (value) => (window.benchReply = { value }),
           (error) => (window.benchReply = { error: String(error) }));`,
        [name, args],
      );
      const reply = await waitFor(name, () => session.execute('return window.benchReply;'), {
        timeoutMs: 900_000,
        intervalMs: 500,
      });
      if (reply.error) throw new Error(`${name}: ${reply.error}`);
      return reply.value;
    };
    const results = await measureScenario(run, findWebProcess(isWebKitWebProcess), fn, async () => ({}));
    await session.end();
    return results;
  } finally {
    await host.close();
  }
}

const words = process.argv.slice(2);
const places = ['chromium', 'host'].filter((place) => words.length === 0 || words.includes(place));
const chosen = Object.keys(scenarios).filter((name) => words.includes(name));
const scenarioNames = chosen.length > 0 ? chosen : Object.keys(scenarios);
for (const place of places.length > 0 ? places : ['chromium', 'host']) {
  if (place === 'host' && !existsSync(hostBinary)) {
    console.log(`\nhost window: not measured (no host at ${hostBinary}; tools/prepare.sh builds it)`);
    continue;
  }
  console.log(
    place === 'chromium'
      ? '\nchromium (headless, software GL), 1360 × 860: renderer process'
      : `\nhost window (WebKitGTK under Xvfb), 1360 × 860: WebKitWebProcess (WEBKIT_SKIA_ENABLE_CPU_RENDERING=${process.env.WEBKIT_SKIA_ENABLE_CPU_RENDERING ?? '1'})`,
  );
  for (const name of scenarioNames) {
    const { title, fn } = scenarios[name];
    const results = await (place === 'chromium' ? inChromium(fn) : inHostWindow(fn));
    report(place, title, results);
  }
}
