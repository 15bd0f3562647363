// Typing in a long program, again and again in one host window (not a test): five rounds of a
// 100k-line paste and ten keys with the 2D view shown, then the same with 3D, beside a plain text
// area taking a key in the same window. Each step is printed as it ends, so a window that dies
// shows where; the rounds finished before are kept.
//   node bench/web/gcode/typing-rounds.mjs [rounds]    (host: $MERIDEX_HOST_BINARY, default build/src/zorv-meridex)
import { runBenchPages } from '../benchPages.mjs';
import { benchObject, openInHost, pageScript } from './workbenchPage.mjs';

const lines = 100_000;
const rounds = Number(process.argv.find((arg) => /^\d+$/.test(arg)) ?? 5);
const ms = (value) => `${value.toFixed(1)} ms`;

async function measure(run) {
  const finished = [];
  let failure = null;
  try {
    for (let round = 1; round <= rounds; round += 1) {
      const step = async (name, fn, ...args) => {
        const started = Date.now();
        const value = await run(fn, ...args);
        console.log(`  round ${round}: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
        return value;
      };
      const plain = await step('plain text area', 'plainTextArea', lines);
      const paste2d = await step('paste, 2D', 'paste', lines);
      const keys2d = await step('ten keys, 2D', 'typing');
      await step('to 3D', 'setMode', '3D');
      const paste3d = await step('paste, 3D', 'paste', lines);
      const keys3d = await step('ten keys, 3D', 'typing');
      await step('to 2D', 'setMode', '2D');
      await step('clear', 'clear');
      finished.push({ plainKeyMs: plain.keyMs, paste2d: paste2d.shownMs, keys2d, paste3d: paste3d.shownMs, keys3d });
    }
  } catch (error) {
    failure = error.message;
  }
  return { finished, failure };
}

function report(title, { finished, failure }) {
  console.log(`\n${title}`);
  finished.forEach((r, i) =>
    console.log(
      `  round ${i + 1}: key to 2nd frame, median (max): 2D ${ms(r.keys2d.medianMs)} (${ms(r.keys2d.maxMs)}), 3D ${ms(r.keys3d.medianMs)} (${ms(r.keys3d.maxMs)}); plain text area ${ms(r.plainKeyMs)}; paste 2D ${ms(r.paste2d)}, 3D ${ms(r.paste3d)}`,
    ),
  );
  console.log(
    failure
      ? `  STOPPED after ${finished.length} of ${rounds} rounds: ${failure}`
      : `  all ${rounds} rounds ran through`,
  );
}

process.argv.splice(2, process.argv.length, 'host');
await runBenchPages({
  pageScript,
  benchObject,
  openInHost,
  measure,
  replyTimeoutMs: 180000,
  report,
  hostTitle: `host window (WebKitGTK under Xvfb), 1360 × 860: ${rounds} rounds at ${lines.toLocaleString('en')} lines`,
});
