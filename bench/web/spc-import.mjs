// Benchmark of the SPC view's measurement import (not a test): "CSV Yükle" with a file of 500,000
// values (4 MB), from the choice of the file until the box shows it, then a value typed on top
// and "Analizi Başlat" on all of them; each beside its floor, the same for a file of 1,000 values.
// The figure is the longest main-thread block (frame gap, and in chromium also long task).
// Medians of three runs, in headless chromium (dist/) and in the real host window when built.
//   node bench/web/spc-import.mjs [chromium] [host]    (both without arguments; host:
//   $MERIDEX_HOST_BINARY, default build/src/zorv-meridex)
import { readFileSync } from 'node:fs';
import { median } from '../shared/timing.mjs';
import { inPageScript, runBenchPages } from './benchPages.mjs';

const floorLines = 1_000;
const largeLines = 500_000;
const runs = 3;
const goalMs = 200;

const pageScript = inPageScript(new URL('./spc/inPage.js', import.meta.url));

async function measureSize(run, lines) {
  const byStep = { importFile: [], typeValue: [], analyse: [] };
  for (let i = 0; i < runs; i++) {
    byStep.importFile.push(await run('importFile', lines + i));
    byStep.typeValue.push(await run('typeValue'));
    byStep.analyse.push(await run('analyse'));
  }
  return Object.fromEntries(
    Object.entries(byStep).map(([step, figures]) => [
      step,
      { blockMs: median(figures.map((f) => f.blockMs)), doneMs: median(figures.map((f) => f.doneMs)) },
    ]),
  );
}

async function measure(run) {
  const loadBefore = readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
  const floor = await measureSize(run, floorLines);
  const large = await measureSize(run, largeLines);
  const loadAfter = readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
  return { floor, large, loadBefore, loadAfter };
}

const ms = (value) => `${value.toFixed(0).padStart(6)} ms`;

function report(title, { floor, large, loadBefore, loadAfter }) {
  console.log(`\n${title} (load average ${loadBefore} before, ${loadAfter} after)`);
  const rows = [
    ['"CSV Yükle" to the box shown', 'importFile', goalMs],
    ['a value typed on top of the box', 'typeValue'],
    ['"Analizi Başlat" on every value', 'analyse'],
  ];
  for (const [label, step, goal] of rows) {
    const verdict = goal ? `   goal ≤ ${goal} ms  ${large[step].blockMs <= goal ? 'ok' : 'OVER'}` : '   (no goal)';
    console.log(
      `  ${label.padEnd(34)} longest block ${ms(large[step].blockMs)} (floor, ${floorLines.toLocaleString('en')} values: ${ms(floor[step].blockMs)})` +
        `   done after ${ms(large[step].doneMs)}${verdict}`,
    );
  }
}

await runBenchPages({
  pageScript,
  benchObject: 'spcImportBench',
  openInChromium: async (page) => {
    await page.getByRole('button', { name: 'SPC Kalite Analizi' }).click();
    await page.getByRole('heading', { name: 'Spesifikasyon ve Veriler' }).waitFor();
  },
  openInHost: async (session, drivenHost, waitFor) => {
    await drivenHost.clickWhenShown(session, 'SPC Kalite Analizi');
    await waitFor('the SPC form', async () => (await session.pageText()).includes('Spesifikasyon ve Veriler'));
  },
  measure,
  replyTimeoutMs: 300000,
  report,
  chromiumTitle: `chromium (headless), 1360 × 860, ${largeLines.toLocaleString('en')} values, medians of ${runs}`,
  hostTitle: `host window (WebKitGTK under Xvfb), 1360 × 860, ${largeLines.toLocaleString('en')} values, medians of ${runs}`,
});
