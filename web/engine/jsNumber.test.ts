// The formatter of the WebAssembly build (emscripten's libc, not glibc) against this JavaScript
// engine's own String(v), Math.round(v) and v.toFixed(d), on the values the native test uses.
import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady, loadedEngine } from './api/runtime';
import { fixedDigits, generateValues } from './tools/js-number-values.mjs';

interface Formatter {
  jsString(v: number): string;
  toFixed(v: number, digits: number): string;
  jsRound(v: number): number;
}

const values = generateValues();

// The first few values whose text differs, with their IEEE bits, or an empty list.
function differences(format: (v: number) => string, expected: (v: number) => string): string[] {
  const found: string[] = [];
  const bits = new BigUint64Array(1);
  const view = new Float64Array(bits.buffer);
  for (const v of values) {
    const actual = format(v);
    if (actual === expected(v)) continue;
    view[0] = v;
    found.push(`${bits[0].toString(16)}: expected ${expected(v)}, got ${actual}`);
    if (found.length === 10) break;
  }
  return found;
}

describe('number formatting in the WebAssembly build', () => {
  let formatter: Formatter;
  beforeAll(async () => {
    await engineReady;
    formatter = loadedEngine() as unknown as Formatter;
  });

  it('covers tens of thousands of values', () => {
    expect(values.length).toBeGreaterThan(40000);
  });

  it('writes String(v)', () => {
    expect(differences((v) => formatter.jsString(v), String)).toEqual([]);
  });

  it('rounds like Math.round, -0 included', () => {
    const text = (r: number) => (Object.is(r, -0) ? '-0' : String(r));
    expect(
      differences(
        (v) => text(formatter.jsRound(v)),
        (v) => text(Math.round(v)),
      ),
    ).toEqual([]);
  });

  it.each(fixedDigits)('writes toFixed(%i)', (digits) => {
    expect(
      differences(
        (v) => formatter.toFixed(v, digits),
        (v) => v.toFixed(digits),
      ),
    ).toEqual([]);
  });
});
