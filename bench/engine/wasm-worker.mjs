// One WebAssembly measurement in a fresh process: analyzeGcode through the page's entry point
// (typed-array hand-over included, segment records never built) on one program file.
//   node wasm-worker.mjs <engine-bundle.mjs> <program.nc> <runs>
// Prints {"linesPerSecond", "peakRssMb"} where the memory is the peak after one analysis.
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { median } from '../shared/timing.mjs';

const [bundle, file, runs] = process.argv.slice(2);
const engine = await import(pathToFileURL(bundle).href);
await engine.engineReady;
const text = readFileSync(file, 'utf8');

const first = engine.analyzeGcode(text);
const peakRssMb = process.resourceUsage().maxRSS / 1024;
const times = [];
let lines = first.totalLines;
for (let i = 0; i < Number(runs); i++) {
  const start = performance.now();
  lines = engine.analyzeGcode(text).totalLines;
  times.push(performance.now() - start);
}
console.log(JSON.stringify({ linesPerSecond: lines / (median(times) / 1000), peakRssMb }));
