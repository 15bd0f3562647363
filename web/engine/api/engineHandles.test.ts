// A refused or failed engine call must leave nothing behind in the module: no embind handle of
// its arguments, no bytes of the wasm stack. The ISO view recalculates on every key, so a leak
// per refusal adds up over a working day (and a stack leak breaks the module after some ten
// thousand refusals).
import { beforeAll, describe, expect, it } from 'vitest';
import * as engine from '../index';
import { callEngine, loadedEngine } from './runtime';

const capabilityInput = { data: [30.005, 30.008, 29.998], nominal: 30, usl: 30.021, lsl: 29.98 };
const program = 'T1 M6\nS1000 M3\nG0 X10 Y10 Z5\nG1 Z-1 F200\nG1 X300\nM30';

/** Each entry point with a call that the engine refuses or fails, where it has one. */
const failingCalls: Array<[string, () => unknown]> = [
  ['analyzeCapability', () => engine.analyzeCapability({ ...capabilityInput, usl: 29 })],
  ['calculateFit (diameter)', () => engine.calculateFit(600, 'H7', 'g6')],
  ['calculateFit (class)', () => engine.calculateFit(30, 'H7', 'z9')],
  ['sizeRangeIndex', () => engine.sizeRangeIndex(0)],
  ['calculateMilling', () => engine.calculateMilling(0, 4, 120, 0.05, 2, 5, 'C45', 0.85)],
  ['calculateTurning', () => engine.calculateTurning(0, 200, 0.2, 1, 'C45', 0.85)],
  ['gcodeInputBuffer (more bytes than memory)', () => callEngine('gcodeInputBuffer', 3e9)],
  ['gcodeLineBuffer (more bytes than memory)', () => callEngine('gcodeLineBuffer', 3e9)],
];

/** The entry points that never refuse: their results must not keep anything either. */
const succeedingCalls: Array<[string, () => unknown]> = [
  ['erfApprox, normalCdf, normalPdf', () => [engine.erfApprox(0.3), engine.normalCdf(1), engine.normalPdf(1, 0, 1)]],
  [
    'analyzeControlChart',
    () => engine.analyzeControlChart(capabilityInput.data, engine.analyzeCapability(capabilityInput)),
  ],
  [
    'calculatePartCost',
    () =>
      engine.calculatePartCost({
        partName: 'Flanş',
        diameterMm: 50,
        lengthMm: 100,
        densityGcm3: 7.85,
        pricePerKgTl: 45,
        cycleTimeMin: 12,
        machineHourRateTl: 900,
        toolWearCostTl: 8,
        setupTimeMin: 45,
        laborHourRateTl: 350,
        batchSize: 100,
        markupPercent: 25,
      }),
  ],
  ['calculateSurface, surfaceProfile', () => [engine.calculateSurface(0.2, 0.8, 1.6), engine.surfaceProfile(0.2, 0.8)]],
  [
    'calculateToolLife',
    () =>
      engine.calculateToolLife({
        cuttingSpeedVc: 200,
        toolType: 'carbide_coated',
        materialKey: 'C45',
        cycleCuttingTimeSec: 60,
        batchSize: 100,
        insertCostTl: 250,
        edgesPerInsert: 4,
      }),
  ],
  ['analyzeGcode', () => engine.analyzeGcode(program)],
  ['gcodeLineWords', () => engine.gcodeLineWords('G01 X10 (KESME) F-5;SON')],
];

function residue(call: () => unknown, times: number) {
  const module = loadedEngine();
  const attempt = () => {
    try {
      call();
    } catch {
      // A refusal is what these calls are for.
    }
  };
  attempt(); // first-call allocations (caches, type registrations) are not a leak
  const handles = module.count_emval_handles();
  const stack = module.stackSave();
  for (let i = 0; i < times; i++) attempt();
  return { handles: module.count_emval_handles() - handles, stackBytes: stack - module.stackSave() };
}

beforeAll(() => engine.engineReady);

describe('engine calls leave nothing behind', () => {
  it.each(failingCalls)('a refused or failed %s releases its handles and its stack', (_name, call) => {
    expect(call).toThrow();
    expect(residue(call, 500)).toEqual({ handles: 0, stackBytes: 0 });
  });

  it.each(succeedingCalls)('%s keeps nothing after its result', (_name, call) => {
    expect(residue(call, 50)).toEqual({ handles: 0, stackBytes: 0 });
  });
});
