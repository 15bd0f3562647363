// Benchmark of the archive view (not a test) in the real host window under Xvfb, then in headless
// chromium on the built dist/: opening it from the home view, a search per keystroke, the type
// filter and a scroll to the last card, on an empty archive (the 0.18 s view switch alone, and the
// two-frame floor of every figure), 2,000 full records and 20,000 small ones.
//   node bench/web/archive-view.mjs     (host: $MERIDEX_HOST_BINARY, default build/src/zorv-meridex)
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { readServedFolder, serveOverHttp } from '../../tests/support/servedFolder.mjs';
import { fullRecords, smallRecords } from './archive/archiveRecords.mjs';

const repositoryRoot = fileURLToPath(new URL('../..', import.meta.url));
const hostBinary = process.env.MERIDEX_HOST_BINARY ?? join(repositoryRoot, 'build/src/zorv-meridex');
const inPage = readFileSync(fileURLToPath(new URL('./archive/inPage.js', import.meta.url)), 'utf8');
const goalMs = 50;

const cases = [
  ['empty archive', [], 'Flanş'],
  ['2,000 full records', fullRecords(2000), 'Flanş 19'],
  ['20,000 small records', smallRecords(20000), 'Parça 1999'],
];

async function inHostWindow(records, searchText) {
  process.env.MERIDEX_HOST_BINARY = hostBinary;
  const harness = await import('../../tests/host/window/harness.mjs');
  const { startDrivenHost } = await import('../../tests/host/window/drivenHost.mjs');
  const host = await startDrivenHost();
  try {
    const session = await host.openSession();
    await session.waitForPage();
    await session.execute('localStorage.setItem("hlv_archive_projects_v2", arguments[0]);', [JSON.stringify(records)]);
    await harness.waitFor('the home view', () =>
      session.execute(
        `return [...document.querySelectorAll('nav button')].some((b) => b.textContent.trim() === 'Proje & Ölçüm Arşivi');`,
      ),
    );
    await session.execute(inPage);
    // Started here and collected by polling: a run takes longer than the driver's script timeout.
    await session.execute(
      'window.benchResult = null; runArchiveViewBenchmark(arguments[0]).then((r) => (window.benchResult = r), (e) => (window.benchResult = { error: String(e) }));',
      [searchText],
    );
    const result = await harness.waitFor('the benchmark', () => session.execute('return window.benchResult;'), {
      timeoutMs: 600_000,
      intervalMs: 1000,
    });
    if (result.error) throw new Error(result.error);
    await session.end();
    return result;
  } finally {
    await host.close();
  }
}

async function inChromium(records, searchText) {
  const served = await readServedFolder(join(repositoryRoot, 'dist'));
  const server = await serveOverHttp(served);
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu'],
  });
  try {
    const page = await browser.newPage({ viewport: { width: 1360, height: 860 } });
    await page.goto(server.pageUrl);
    await page.evaluate((text) => localStorage.setItem('hlv_archive_projects_v2', text), JSON.stringify(records));
    await page.reload();
    await page.getByRole('button', { name: 'Proje & Ölçüm Arşivi' }).waitFor();
    await page.evaluate(inPage);
    return await page.evaluate((text) => window.runArchiveViewBenchmark(text), searchText);
  } finally {
    await browser.close();
    await server.close();
  }
}

const line = (label, ms, goal) =>
  `  ${label.padEnd(38)} ${ms.toFixed(1).padStart(7)} ms${goal ? `   goal < ${goal} ms  ${ms < goal ? 'ok' : 'OVER'}` : ''}`;

function report(where, results) {
  const [empty, ...filled] = results;
  console.log(`\n${where}, empty archive (the view switch alone; two frames are the floor of every figure), median:`);
  console.log(line('open from the home view', empty.openMs));
  console.log(line('one search keystroke to painted view', empty.keystrokeMs));
  console.log(line('type filter to painted view', empty.filterMs));
  for (const [index, figures] of filled.entries()) {
    const [name, records] = cases[index + 1];
    console.log(`\n${where}, ${name} (${(JSON.stringify(records).length / 1e6).toFixed(1)} M characters), median:`);
    console.log(line('open, beyond the empty archive', figures.openMs - empty.openMs, goalMs));
    console.log(line('one search keystroke to painted list', figures.keystrokeMs, goalMs));
    console.log(line('script of one keystroke', figures.keystrokeScriptMs));
    console.log(line('slowest keystroke', figures.keystrokeWorstMs));
    console.log(line('type filter to painted list', figures.filterMs, goalMs));
    console.log(line('scroll to the last card', figures.scrollToEndMs));
    console.log(`  cards drawn at the end: ${figures.drawnCards}, last: ${figures.lastTitle}`);
  }
}

if (existsSync(hostBinary)) {
  const results = [];
  for (const [, records, searchText] of cases) results.push(await inHostWindow(records, searchText));
  report('host window', results);
} else {
  console.log(`host window: not measured (no host at ${hostBinary})`);
}
const results = [];
for (const [, records, searchText] of cases) results.push(await inChromium(records, searchText));
report('chromium (headless)', results);
