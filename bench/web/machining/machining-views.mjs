// Benchmark of the cutting data, surface roughness and thread views (not a test): every field
// change from its event to the second frame after it, and whether the new figures were already
// in the first frame, in headless chromium and in the real host window. Goal: every change
// recalculated and painted within two frames.
//   node bench/web/machining/machining-views.mjs [chromium] [host]    (both without arguments;
//   host: $MERIDEX_HOST_BINARY, default build/src/zorv-meridex)
import { loadavg } from 'node:os';
import { inPageScript, runBenchPages } from '../benchPages.mjs';

const pageScript = inPageScript(new URL('./inPage.js', import.meta.url));
// Changes per field; the median of them is reported.
const rounds = 9;

const load = () =>
  loadavg()
    .map((value) => value.toFixed(2))
    .join(' ');

async function measure(run) {
  const loadBefore = load();
  const frameMs = await run('frameInterval');
  const views = {};
  for (const view of ['cuttingData', 'surfaceRoughness', 'threadTable']) views[view] = await run(view, rounds);
  return { frameMs, views, loadBefore, loadAfter: load() };
}

function report(title, { frameMs, views, loadBefore, loadAfter }) {
  console.log(
    `\n${title}: idle frame interval ${frameMs.toFixed(1)} ms; load average ${loadBefore} before, ${loadAfter} after` +
      '\n  goal: from the change to the 2nd frame after it within 2 frames, as a plain text area (the floor);' +
      '\n  beside it the script time of the change and the rendering work of its first frame (medians)',
  );
  for (const [view, rows] of Object.entries(views)) {
    const floorMs = rows.find((row) => row.name.includes('floor')).medianMs;
    console.log(`  ${view}`);
    for (const row of rows) {
      const frames = row.medianMs / frameMs;
      const inFirst = `${row.changedByFirstFrame}/${row.rounds} in the 1st frame`;
      const overFloor = row.medianMs - floorMs;
      // A quarter frame over the floor is timer jitter; more is a frame the change costs.
      const verdict = row.name.includes('floor') ? '' : overFloor <= frameMs / 4 ? '  ok' : '  OVER';
      console.log(
        `    ${row.name.padEnd(34)} ${row.medianMs.toFixed(1).padStart(6)} ms median (max ${row.maxMs.toFixed(1).padStart(6)}) = ${frames.toFixed(2)} frames, ` +
          `floor ${overFloor >= 0 ? '+' : ''}${overFloor.toFixed(1)} ms; script ${row.scriptMs.toFixed(1)} ms, render ${row.renderMs.toFixed(1)} ms; ${inFirst}${verdict}`,
      );
    }
  }
}

await runBenchPages({
  pageScript,
  benchObject: 'machiningViewsBench',
  openInChromium: (page) => page.getByRole('heading', { name: 'ZORV MERIDEX' }).waitFor(),
  openInHost: async () => undefined,
  measure,
  replyTimeoutMs: 600000,
  report,
  chromiumTitle: 'chromium (headless), 1360 × 860',
  hostTitle: 'host window (WebKitGTK under Xvfb), 1360 × 860',
});
