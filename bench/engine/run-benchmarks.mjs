// Runs the engine benchmarks side by side on generated milling programs of 10k, 100k and 1M
// lines: native (Google Benchmark), WebAssembly in Node through web/engine/index.ts, and the npm
// interpreter gcode-toolpath on the same files; each measurement in a fresh process.
//   node run-benchmarks.mjs <gcode_bench executable> <engine bundle> <work folder>
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { generateProgram } from './generate-program.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [nativeBench, bundle, workDir] = process.argv.slice(2);
mkdirSync(workDir, { recursive: true });

const sizes = [10_000, 100_000, 1_000_000];
const goals = { nativeLinesPerSecond: 10e6, wasmLinesPerSecond: 4e6, peerRatio: 3, wasmPeakRssMb1M: 200 };

function native(file) {
  const out = execFileSync(nativeBench, [file, '--benchmark_format=json'], { encoding: 'utf8', maxBuffer: 1 << 24 });
  const json = JSON.parse(out.slice(0, out.lastIndexOf('}') + 1));
  const peakRssMb = Number(/peak_rss_mb ([\d.]+)/.exec(out)[1]);
  const median = json.benchmarks.find((b) => b.aggregate_name === 'median');
  return { linesPerSecond: median.lines_per_second, peakRssMb };
}

const node = (script, ...args) =>
  JSON.parse(execFileSync(process.execPath, [path.join(here, script), ...args], { encoding: 'utf8' }));

const mega = (v) => (v / 1e6).toFixed(2);
const rows = [];
for (const lines of sizes) {
  const file = path.join(workDir, `milling-${lines}.nc`);
  writeFileSync(file, generateProgram(lines));
  const runs = lines >= 1_000_000 ? '3' : '7';
  const n = native(file);
  const w = node('wasm-worker.mjs', bundle, file, runs);
  const p = node('peer-worker.mjs', file, runs);
  rows.push({ lines, n, w, p });
  console.log(
    `${String(lines).padStart(9)} lines | native ${mega(n.linesPerSecond)} M lines/s, ${n.peakRssMb.toFixed(0)} MB` +
      ` | wasm ${mega(w.linesPerSecond)} M lines/s, ${w.peakRssMb.toFixed(0)} MB` +
      ` | gcode-toolpath ${mega(p.linesPerSecond)} M lines/s, ${p.peakRssMb.toFixed(0)} MB` +
      ` | wasm/peer ${(w.linesPerSecond / p.linesPerSecond).toFixed(1)}x, native/peer ${(n.linesPerSecond / p.linesPerSecond).toFixed(1)}x`,
  );
}

const largest = rows[rows.length - 1];
const verdict = (ok) => (ok ? 'met' : 'NOT met');
console.log('\nGoals (1M-line program):');
console.log(
  `  native >= 10 M lines/s: ${mega(largest.n.linesPerSecond)} (${verdict(largest.n.linesPerSecond >= goals.nativeLinesPerSecond)})`,
);
console.log(
  `  wasm in Node >= 4 M lines/s with hand-over: ${mega(largest.w.linesPerSecond)} (${verdict(largest.w.linesPerSecond >= goals.wasmLinesPerSecond)})`,
);
const ratio = largest.w.linesPerSecond / largest.p.linesPerSecond;
console.log(`  wasm >= 3x gcode-toolpath: ${ratio.toFixed(1)}x (${verdict(ratio >= goals.peerRatio)})`);
console.log(
  `  wasm peak RSS < 200 MB: ${largest.w.peakRssMb.toFixed(0)} MB (${verdict(largest.w.peakRssMb < goals.wasmPeakRssMb1M)})`,
);
