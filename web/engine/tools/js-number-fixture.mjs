#!/usr/bin/env node
// Writes JavaScript's own number texts for the native formatter test: one line per value,
// "<IEEE bits in hex>\t<String(v)>\t<Math.round(v)>\t<v.toFixed(d)>…" for each d of fixedDigits.
import { writeFileSync } from 'node:fs';
import { fixedDigits, generateValues } from './js-number-values.mjs';

const [, , outFile] = process.argv;
if (!outFile) {
  console.error('usage: js-number-fixture.mjs <output file>');
  process.exit(2);
}
const bits = new BigUint64Array(1);
const view = new Float64Array(bits.buffer);
const roundText = (r) => (Object.is(r, -0) ? '-0' : String(r));

const lines = [`#digits\t${fixedDigits.join('\t')}`];
for (const v of generateValues()) {
  view[0] = v;
  lines.push(
    [bits[0].toString(16), String(v), roundText(Math.round(v)), ...fixedDigits.map((d) => v.toFixed(d))].join('\t'),
  );
}
writeFileSync(outFile, `${lines.join('\n')}\n`);
