// Benchmarks of the G-code workbench (not tests): on generated milling programs of 10k, 100k and
// 1M lines, the paste until the analysis is painted, a key until its second frame, one playback
// step's script time, a 5 s orbit drag in 3D, and, as the floor under them, a plain text area
// taking the same text. Medians in headless chromium (dist/, the e2e harness's flags) and in the
// real host window when the host is built; printed against the workbench's goals.
//   node bench/web/gcode/gcode-view.mjs [chromium] [host]    (both without arguments; host:
//   $MERIDEX_HOST_BINARY, default build/src/zorv-meridex)
import { runBenchPages } from '../benchPages.mjs';
import { benchObject, openInChromium, openInHost, pageScript } from './workbenchPage.mjs';

const sizes = [10_000, 100_000, 1_000_000];

/** Every measurement through `run(fn, ...args)`, which calls window.gcodeViewBench[fn] in the page. */
async function measure(run, log) {
  const results = { empty3dOrbit: null, badSwitch: null, bySize: {} };
  results.badSwitch = await run('badCoordinateSwitch');
  await run('setMode', '3D');
  results.empty3dOrbit = await run('orbit');
  await run('setMode', '2D');
  for (const lines of sizes) {
    const row = {};
    const plain = await run('plainTextArea', lines);
    row.plainTextAreaMs = plain.shownMs;
    row.plainKeyMs = plain.keyMs;
    const paste2d = await run('paste', lines);
    row.accepted = paste2d.accepted;
    row.paste2dMs = paste2d.shownMs;
    if (paste2d.accepted) {
      row.keys2d = await run('typing');
      if (lines <= 100_000) row.coordinateKeys2d = await run('coordinateKeys');
      row.tick2d = await run('playbackTicks');
      await run('setMode', '3D');
      row.paste3dMs = (await run('paste', lines)).shownMs;
      row.keys3d = await run('typing');
      row.tick3d = await run('playbackTicks');
      row.orbit = await run('orbit');
      await run('setMode', '2D');
    }
    await run('clear');
    results.bySize[lines] = row;
    log(`  measured ${lines} lines`);
  }
  return results;
}

const ms = (value) => (value === null || value === undefined ? '     —' : `${value.toFixed(1).padStart(7)} ms`);
const verdict = (value, goal) => (value === undefined ? '' : value < goal ? '  ok' : '  OVER');

function report(title, { empty3dOrbit, badSwitch, bySize }) {
  console.log(`\n${title}`);
  console.log(
    `  coordinates beyond the float range, 3D and back, longest block ${ms(badSwitch.badMs)}   goal ≤ the sample's switch (floor) ${ms(badSwitch.sampleMs)}, 25 % for noise${verdict(badSwitch.badMs, 1.25 * badSwitch.sampleMs)}`,
  );
  console.log(
    `  empty 3D scene, 5 s drag: ${empty3dOrbit.fps.toFixed(1)} frames/s (median frame ${ms(empty3dOrbit.medianFrameMs)})`,
  );
  const orbitGoal = Math.min(30, 0.8 * empty3dOrbit.fps);
  for (const [lines, row] of Object.entries(bySize)) {
    console.log(`  ${Number(lines).toLocaleString('en')} lines:`);
    console.log(`    plain text area, text in and painted  ${ms(row.plainTextAreaMs)}   (floor, no goal)`);
    console.log(`    plain text area, key to 2nd frame     ${ms(row.plainKeyMs)}   (floor, no goal)`);
    if (!row.accepted) {
      console.log(`    paste refused by the editor (beyond what it holds): toast after ${ms(row.paste2dMs)}`);
      continue;
    }
    console.log(`    paste to analysis painted, 2D         ${ms(row.paste2dMs)}`);
    console.log(
      `    paste to analysis painted, 3D         ${ms(row.paste3dMs)}${Number(lines) >= 1e6 ? `   goal < 3000 ms${verdict(row.paste3dMs, 3000)}` : ''}`,
    );
    // 100k lines: 3D within 100 ms; 2D within 100 ms and within 3 × the same key with 3D shown.
    const keyGoal = (mode) =>
      Number(lines) === 100_000
        ? mode === '3d'
          ? 100
          : Math.min(100, 3 * row.keys3d.medianMs)
        : Number(lines) >= 1e6
          ? 50
          : undefined;
    for (const mode of ['2d', '3d']) {
      const keys = row[`keys${mode}`];
      const goal = keyGoal(mode);
      console.log(
        `    key to 2nd frame, ${mode.toUpperCase()}, median (max)   ${ms(keys.medianMs)} (${ms(keys.maxMs)})${goal ? `   goal < ${goal.toFixed(0)} ms${verdict(keys.medianMs, goal)}` : ''}   floor ${ms(row.plainKeyMs)}`,
      );
      console.log(`      last key to its analysis painted    ${ms(keys.analysisAfterLastKeyMs)}`);
    }
    const coordinate = row.coordinateKeys2d;
    if (coordinate) {
      // At 10k lines the analysis and its paint follow every key; at 100k they wait for a pause.
      console.log(
        `    key moving a segment, 2D, median (max) ${ms(coordinate.medianMs)} (${ms(coordinate.maxMs)})   floor ${ms(row.plainKeyMs)}`,
      );
      console.log(`      longest block in the 1 s after it   ${ms(coordinate.afterLastKeyMs)}`);
    }
    for (const mode of ['2d', '3d']) {
      const tick = row[`tick${mode}`].medianMs;
      console.log(
        `    playback step script, ${mode.toUpperCase()}, median     ${ms(tick)}   goal < 5 ms${verdict(tick, 5)}`,
      );
    }
    console.log(
      `    3D orbit, 5 s drag                    ${row.orbit.fps.toFixed(1).padStart(7)} frames/s (median frame ${ms(row.orbit.medianFrameMs)})   goal ≥ ${orbitGoal.toFixed(1)}${row.orbit.fps >= orbitGoal ? '  ok' : '  UNDER'}`,
    );
  }
}

await runBenchPages({
  pageScript,
  benchObject,
  openInChromium,
  openInHost,
  measure: (run) => measure(run, console.log),
  replyTimeoutMs: 180000,
  report,
  chromiumTitle: 'chromium (headless, software GL), 1360 × 860, medians',
  hostTitle: 'host window (WebKitGTK under Xvfb), 1360 × 860, medians',
});
