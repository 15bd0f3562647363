// The loader's contract with the page: calls before engineReady fail clearly, refusals arrive as
// EngineErrors carrying the Turkish text, results are plain objects in field order.
import { describe, expect, it, vi } from 'vitest';
import { analyzeCapability, erfApprox } from './capability';
import { EngineError } from './engineError';
import generatedTables from '../generated/tables.json';
import { callEngine, engineReady, frozenTable, type EngineTableName } from './runtime';
import { capabilityResultKeys } from '../testing/capabilityResultKeys';

const input = { data: [30.005, 30.008, 29.998], nominal: 30, usl: 30.021, lsl: 29.98 };

describe('engine runtime', () => {
  it('refuses a call made before engineReady with an Error', async () => {
    // An instantiation that never finishes: a call made at import time could otherwise race a fast one.
    vi.resetModules();
    vi.doMock('../generated/engine.mjs', () => ({ default: () => new Promise(() => undefined) }));
    try {
      const early = await import('./capability');
      expect(() => early.erfApprox(0)).toThrowError(/engineReady/);
    } finally {
      vi.doUnmock('../generated/engine.mjs');
      vi.resetModules();
    }
  });

  it('answers synchronously once ready, and again on every later call', async () => {
    await engineReady;
    await engineReady;
    expect(erfApprox(0)).toBeCloseTo(1e-9, 15);
    expect(analyzeCapability(input).sampleSize).toBe(3);
  });

  const thrownBy = (call: () => unknown): unknown => {
    try {
      call();
    } catch (e) {
      return e;
    }
    throw new Error('the call did not throw');
  };

  it('turns a C++ refusal into an EngineError with the Turkish message, not a bare number', async () => {
    await engineReady;
    const refusal = thrownBy(() => analyzeCapability({ ...input, usl: 29 }));
    expect(refusal).toBeInstanceOf(EngineError);
    expect(refusal).toMatchObject({
      name: 'EngineError',
      message: 'Üst limit (29), alt limitten (29.98) büyük olmalıdır.',
    });
    // The module stays usable after a refusal.
    expect(analyzeCapability(input).status).toBeDefined();
  });

  it('reports a fault of the engine itself as a plain Error, once', async () => {
    await engineReady;
    // More than the wasm heap can ever grow to: the allocation fails inside the engine.
    const fault = thrownBy(() => callEngine('gcodeInputBuffer', 3_000_000_000));
    expect(fault).toBeInstanceOf(Error);
    expect(fault).not.toBeInstanceOf(EngineError);
    expect(callEngine('gcodeInputBuffer', 4)).toHaveLength(4);
    expect(erfApprox(0)).toBeCloseTo(1e-9, 15);
  });

  it('returns a plain record with its fields in order, as an archive stores it', async () => {
    await engineReady;
    const result = analyzeCapability(input);
    expect(Object.getPrototypeOf(result)).toBe(Object.prototype);
    expect(Object.keys(result)).toEqual(capabilityResultKeys);
    expect(JSON.parse(JSON.stringify(result))).toEqual(result);
  });

  it("does not pass the caller's data array to the engine unfiltered", async () => {
    await engineReady;
    const data: unknown[] = [30.005, '30.5', null, 30.008, Number.NaN, 29.998, true];
    expect(analyzeCapability({ ...input, data: data as number[] }).sampleSize).toBe(3);
    expect(data).toHaveLength(7);
  });

  it('hands out every generated table deeply frozen', () => {
    const isDeepFrozen = (v: unknown): boolean =>
      v === null || typeof v !== 'object' || (Object.isFrozen(v) && Object.values(v).every(isDeepFrozen));
    const names = Object.keys(generatedTables) as EngineTableName[];
    expect(names.length).toBeGreaterThan(0);
    for (const name of names) expect(isDeepFrozen(frozenTable(name)), name).toBe(true);
  });

  it('names a table that the build did not generate', () => {
    expect(() => frozenTable('noSuchTable' as EngineTableName)).toThrowError(/noSuchTable/);
  });
});
