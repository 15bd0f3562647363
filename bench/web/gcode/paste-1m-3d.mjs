// A 1M-line program pasted with the 3D view shown, until the analysis is painted (not a test):
// in fresh chromium contexts, in one chromium context across reloads, and in rounds in one host
// window; each run beside the 2D paste of the same program as its floor, with the longest frame
// gap in the 5 s after the 3D paste (a second full redraw). No plain text area: taking 1M lines
// it blocks chromium for 25–30 s and slows what follows it.
//   node bench/web/gcode/paste-1m-3d.mjs [chromium] [host] [runs]   (both, 3 runs without arguments)
import { existsSync } from 'node:fs';
import { hostBinary, inChromium, inHostWindow } from '../benchPages.mjs';
import { benchObject, openInChromium, openInHost, pageScript } from './workbenchPage.mjs';

const lines = 1_000_000;
const goalMs = 3000;
const runs = Number(process.argv.find((arg) => /^\d+$/.test(arg)) ?? 3);
const named = process.argv.slice(2).filter((arg) => arg === 'chromium' || arg === 'host');
const targets = named.length ? named : ['chromium', 'host'];

async function onePaste(run) {
  const paste2dMs = (await run('paste', lines)).shownMs;
  await run('setMode', '3D');
  const paste3dMs = (await run('paste', lines)).shownMs;
  const gapAfterMs = await run('longestGapFor', 5000);
  await run('clear');
  await run('setMode', '2D');
  return { paste2dMs, paste3dMs, gapAfterMs };
}

const ms = (value) => `${value.toFixed(0).padStart(6)} ms`;
function print(label, result) {
  const verdict = result.paste3dMs < goalMs ? 'ok' : 'OVER';
  console.log(
    `  ${label.padEnd(16)} 3D paste ${ms(result.paste3dMs)} (${verdict}; goal < ${goalMs} ms)   longest gap in the 5 s after ${ms(result.gapAfterMs)}   floor: 2D paste ${ms(result.paste2dMs)}`,
  );
}

const bench = { pageScript, benchObject, openInChromium, openInHost, replyTimeoutMs: 180000 };

if (targets.includes('chromium')) {
  console.log(`chromium (headless, software GL), 1360 × 860, ${lines.toLocaleString('en')} lines`);
  for (let i = 1; i <= runs; i += 1) print(`fresh context ${i}`, await inChromium({ ...bench, measure: onePaste }));
  const reloaded = await inChromium({
    ...bench,
    measure: async (run, { page }) => {
      const results = [];
      for (let i = 0; i < runs + 1; i += 1) {
        if (i > 0) {
          await page.reload();
          await openInChromium(page);
          await page.addScriptTag({ content: pageScript });
        }
        results.push(await onePaste(run));
      }
      return results;
    },
  });
  reloaded.forEach((result, i) => print(i === 0 ? 'before reloads' : `after reload ${i}`, result));
}

if (targets.includes('host')) {
  if (!existsSync(hostBinary)) {
    console.log(`host window: not measured (no host at ${hostBinary})`);
  } else {
    console.log(
      `host window (WebKitGTK under Xvfb), 1360 × 860, ${lines.toLocaleString('en')} lines, rounds in one window`,
    );
    const rounds = await inHostWindow({
      ...bench,
      measure: async (run) => {
        const results = [];
        for (let i = 0; i < runs; i += 1) results.push(await onePaste(run));
        return results;
      },
    });
    rounds.forEach((result, i) => print(`round ${i + 1}`, result));
  }
}
