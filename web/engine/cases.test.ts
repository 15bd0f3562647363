// Runs every case of cases/*.json through the page's entry point (index.ts) and so through the
// WebAssembly binding. The format is described in cases/README.md; a case whose function index.ts
// does not export fails; an "error" case must arrive as an EngineError.
import { beforeAll, describe, expect, it } from 'vitest';
import * as engine from './index';

interface TableCase {
  name: string;
  function: string;
  args?: unknown[];
  expect?: unknown;
  error?: string;
  tolerance?: number | Record<string, number>;
}

const caseFiles = import.meta.glob<{ cases: TableCase[] }>('./cases/*.json', { eager: true, import: 'default' });

const encodedNumbers: Record<string, number> = { NaN: NaN, Infinity: Infinity, '-Infinity': -Infinity, '-0': -0 };

function isRecord(v: unknown): v is Record<string, unknown> {
  return typeof v === 'object' && v !== null && !Array.isArray(v) && !ArrayBuffer.isView(v);
}

function decode(v: unknown): unknown {
  if (Array.isArray(v)) return v.map(decode);
  if (isRecord(v)) {
    if ('$undefined' in v) return undefined;
    if ('$number' in v) return encodedNumbers[String(v.$number)];
    return Object.fromEntries(Object.entries(v).map(([k, inner]) => [k, decode(inner)]));
  }
  return v;
}

function toleranceFor(c: TableCase, topField: string | undefined): number {
  if (typeof c.tolerance === 'number') return c.tolerance;
  return (topField !== undefined && c.tolerance?.[topField]) || 0;
}

// The first difference as "path: expected X, got Y", or undefined. Subset compare of objects.
function firstMismatch(
  expected: unknown,
  actual: unknown,
  c: TableCase,
  path: string,
  top?: string,
): string | undefined {
  const differ = () => `${path}: expected ${String(expected)}, got ${String(actual)}`;
  if (ArrayBuffer.isView(actual) && !(actual instanceof DataView)) {
    actual = Array.from(actual as unknown as ArrayLike<number>);
  }
  if (typeof expected === 'number') {
    if (typeof actual !== 'number') return differ();
    const tolerance = toleranceFor(c, top);
    if (Object.is(expected, actual)) return undefined;
    if (tolerance > 0 && (expected === actual || Math.abs(expected - actual) <= tolerance)) return undefined;
    return differ();
  }
  if (Array.isArray(expected)) {
    if (!Array.isArray(actual) || actual.length !== expected.length) {
      return `${path}: expected ${expected.length} elements, got ${Array.isArray(actual) ? actual.length : String(actual)}`;
    }
    for (let i = 0; i < expected.length; i++) {
      const mismatch = firstMismatch(expected[i], actual[i], c, `${path}[${i}]`, top);
      if (mismatch) return mismatch;
    }
    return undefined;
  }
  if (isRecord(expected)) {
    if (!isRecord(actual)) return differ();
    for (const [key, value] of Object.entries(expected)) {
      if (!(key in actual)) return `${path}.${key}: missing in the result`;
      const mismatch = firstMismatch(value, actual[key], c, `${path}.${key}`, top ?? key);
      if (mismatch) return mismatch;
    }
    return undefined;
  }
  return expected === actual ? undefined : differ();
}

function engineFunction(name: string): (...args: unknown[]) => unknown {
  const fn = (engine as Record<string, unknown>)[name];
  if (typeof fn !== 'function') throw new Error(`${name} is not exported by web/engine/index.ts`);
  return fn as (...args: unknown[]) => unknown;
}

beforeAll(() => engine.engineReady);

for (const [file, table] of Object.entries(caseFiles)) {
  describe(file, () => {
    table.cases.forEach((c, index) => {
      it(`${index}: ${c.name}`, () => {
        const fn = engineFunction(c.function);
        const args = decode(c.args ?? []) as unknown[];
        if (c.error !== undefined) {
          expect(() => fn(...args)).toThrowError(new engine.EngineError(c.error));
          return;
        }
        if (!('expect' in c)) throw new Error('a case needs "expect" or "error"');
        const mismatch = firstMismatch(decode(c.expect), fn(...args), c, c.function);
        expect(mismatch).toBeUndefined();
      });
    });
  });
}
