// Benchmark of the archive view (not a test), in headless chromium (dist/) and in the real host
// window under Xvfb when the host is built: opening it from the home view, a search per key, the
// type filter and a scroll to the last card, on an empty archive, 2,000 full records and 20,000
// small ones. Every figure stands beside its floor measured in the same window just before: a plain
// text area taking one key (the opening beside the empty archive's opening). Goal: 2,000 records
// within 50 ms (median) in the host window; 20,000 stay usable.
//   node bench/web/archive-view.mjs [chromium] [host]    (both without arguments; host:
//   $MERIDEX_HOST_BINARY, default build/src/zorv-meridex, which packs dist/ as it was built)
import { readFileSync } from 'node:fs';
import { fullRecords, smallRecords } from './archive/archiveRecords.mjs';
import { inPageScript, runBenchPages } from './benchPages.mjs';

// The host paints on the CPU where the machine has no GPU render node; it sets this for itself
// unless the environment already does, so the window measured here paints as the shipped one.
process.env.WEBKIT_SKIA_ENABLE_CPU_RENDERING ??= '1';

const pageScript = inPageScript(new URL('./archive/inPage.js', import.meta.url));
const goalMs = 50;
const cases = [
  { name: 'empty archive', records: [], searchText: 'Flanş' },
  { name: '2,000 full records', records: fullRecords(2000), searchText: 'Flanş Mili 19', goal: true },
  { name: '20,000 small records', records: smallRecords(20000), searchText: 'Parça 1999' },
];
const loadAverage = () => readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');

async function measure(run) {
  const loadBefore = loadAverage();
  const byCase = [];
  for (const { records, searchText } of cases) {
    const characters = await run('storeArchive', JSON.stringify(records));
    const floorMs = await run('plainTextAreaKey');
    const openMs = await run('open');
    const keys = await run('typing', searchText);
    const filterMs = await run('filters');
    const scroll = await run('scrollToEnd');
    byCase.push({ characters, floorMs, openMs, keys, filterMs, scroll });
  }
  return { loadBefore, loadAfter: loadAverage(), byCase };
}

const results = {};
const report = (title, measured) => (results[title] = measured);
await runBenchPages({
  pageScript,
  benchObject: 'archiveViewBench',
  openInChromium: (page) => page.getByRole('button', { name: 'Proje & Ölçüm Arşivi' }).waitFor(),
  openInHost: (session, drivenHost, waitFor) =>
    waitFor('the home view', () =>
      session.execute(
        `return [...document.querySelectorAll('nav button')].some((b) => b.textContent.trim() === 'Proje & Ölçüm Arşivi');`,
      ),
    ),
  measure,
  replyTimeoutMs: 300_000,
  report,
  chromiumTitle: 'chromium',
  hostTitle: 'host window',
});

const places = Object.keys(results);
const ms = (value) => (value === null || value === undefined ? '—' : value.toFixed(1)).padStart(7);

/** One figure per place beside its floor; `beyondFloor` puts the goal on the figure less the floor. */
function row(label, pick, { goal, beyondFloor = false } = {}) {
  const cells = places.map((place) => {
    const { figure, floor } = pick(results[place]);
    const judged = beyondFloor ? figure - floor : figure;
    const verdict = goal === undefined || figure === null ? '' : judged < goal ? 'ok' : 'OVER';
    return `${ms(figure)} ${ms(floor)} ${verdict.padEnd(4)}`;
  });
  const goalText = goal === undefined ? '' : `   goal < ${beyondFloor ? 'floor + ' : ''}${goal}`;
  console.log(`  ${label.padEnd(42)}${cells.join('    ')}${goalText}`);
}

console.log('\nArchive view at 1360 × 860, medians in ms. Floor: a plain text area taking one key in the same');
console.log('window just before; for the opening, the opening of the empty archive (the 0.18 s view switch).');
for (const place of places) {
  console.log(`  ${place}: load average ${results[place].loadBefore} before, ${results[place].loadAfter} after`);
}
console.log(`  ${''.padEnd(42)}${places.map((place) => `${place.padStart(15).padEnd(20)}`).join('    ')}`);
console.log(`  ${''.padEnd(42)}${places.map(() => ' figure   floor     ').join('    ')}`);
cases.forEach(({ name, goal }, index) => {
  const goals = goal ? { goal: goalMs } : {};
  const of = (pick) => (measured) => pick(measured.byCase[index], measured.byCase[0]);
  console.log(`${name} (${(results[places[0]].byCase[index].characters / 1e6).toFixed(1)} M characters stored)`);
  if (index > 0) {
    row(
      'open from the home view',
      of((one, empty) => ({ figure: one.openMs, floor: empty.openMs })),
      {
        ...goals,
        beyondFloor: true,
      },
    );
  } else {
    row(
      'open from the home view',
      of((one) => ({ figure: one.openMs, floor: null })),
    );
  }
  row(
    'search key to painted list',
    of((one) => ({ figure: one.keys.medianMs, floor: one.floorMs })),
    goals,
  );
  row(
    '  only keys that changed the cards',
    of((one) => ({ figure: one.keys.changingMedianMs, floor: one.floorMs })),
  );
  row(
    '  slowest key',
    of((one) => ({ figure: one.keys.maxMs, floor: one.floorMs })),
  );
  row(
    '  script of a key',
    of((one) => ({ figure: one.keys.scriptMs, floor: null })),
  );
  row(
    'type filter to painted list',
    of((one) => ({ figure: one.filterMs, floor: one.floorMs })),
    goals,
  );
  row(
    'scroll to the last card',
    of((one) => ({ figure: one.scroll.ms, floor: one.floorMs })),
  );
  for (const place of places) {
    const { keys, scroll } = results[place].byCase[index];
    console.log(
      `    ${place}: ${keys.changingKeys} of ${keys.keys} keys changed the cards; at the end ${scroll.drawnCards} cards drawn, the last "${scroll.lastTitle ?? '—'}"`,
    );
  }
});
