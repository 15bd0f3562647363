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
import { generateProgram } from '../../engine/generate-program.mjs';
import { sleep } from '../../shared/timing.mjs';
import { inChromium as inChromiumPage, inHostWindow as inHostWindowPage, inPageScript } from '../benchPages.mjs';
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
const pageScript = inPageScript(new URL('./inPage.js', import.meta.url), generateProgram);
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

const inChromium = (fn) =>
  inChromiumPage({
    pageScript,
    benchObject: 'memoryBench',
    openInChromium: (page) => page.getByRole('heading', { name: 'ZORV MERIDEX' }).waitFor(),
    async measure(run, { page, context }) {
      const inspector = await context.newCDPSession(page);
      const jsHeap = async () => {
        await inspector.send('HeapProfiler.collectGarbage');
        return { jsHeap: (await inspector.send('Runtime.getHeapUsage')).usedSize / 1024 };
      };
      return measureScenario(run, findWebProcess(isChromiumRenderer), fn, jsHeap);
    },
  });

const inHostWindow = (fn) =>
  inHostWindowPage({
    pageScript,
    benchObject: 'memoryBench',
    openInHost: async () => undefined,
    replyTimeoutMs: 900_000,
    measure: (run) => measureScenario(run, findWebProcess(isWebKitWebProcess), fn, async () => ({})),
  });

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
