// The same measurement for the npm interpreter gcode-toolpath, used as its documentation shows:
// every line and arc handed to callbacks that keep them.
//   node peer-worker.mjs <program.nc> <runs>
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { median } from '../shared/timing.mjs';

const require = createRequire(import.meta.url);
const Toolpath = require('gcode-toolpath');
const [file, runs] = process.argv.slice(2);
const text = readFileSync(file, 'utf8');
const lines = text.split('\n').length;

function analyse() {
  const moves = [];
  const toolpath = new Toolpath({
    addLine: (modal, v1, v2) => moves.push({ motion: modal.motion, tool: modal.tool, v1, v2 }),
    addArcCurve: (modal, v1, v2, v0) => moves.push({ motion: modal.motion, tool: modal.tool, v1, v2, v0 }),
  });
  toolpath.loadFromStringSync(text);
  return moves.length;
}

analyse();
const peakRssMb = process.resourceUsage().maxRSS / 1024;
const times = [];
for (let i = 0; i < Number(runs); i++) {
  const start = performance.now();
  analyse();
  times.push(performance.now() - start);
}
console.log(JSON.stringify({ linesPerSecond: lines / (median(times) / 1000), peakRssMb }));
