// The hand-written declarations of the module against the module itself: the same functions,
// each with its number of arguments, and calls the declarations refuse at compile time.
import { beforeAll, describe, expect, it } from 'vitest';
import type { EngineFunctionName, EngineFunctions } from '../bindings/engineModule';
import { callEngine, engineReady, loadedEngine } from './runtime';

// Each literal must equal the declared parameter count, and every declared function must appear.
const declaredArgumentCounts = {
  erfApprox: 1,
  normalCdf: 1,
  normalPdf: 3,
  analyzeCapability: 1,
  analyzeControlChart: 2,
  calculateMilling: 8,
  calculateTurning: 6,
  table_workMaterials: 0,
  gcodeInputBuffer: 1,
  analyzeGcodeInput: 8,
  gcodeLineBuffer: 1,
  gcodeLineWords: 1,
  gcodeToolId: 1,
  table_toolPalette: 0,
  table_gcodeFindingKinds: 0,
  table_defaultStrokeLimits: 0,
  sizeRangeIndex: 1,
  calculateFit: 3,
  table_isoSizeRanges: 0,
  table_itTolerancesUm: 0,
  table_shaftDeviationsUm: 0,
  jsString: 1,
  toFixed: 2,
  jsRound: 1,
  calculatePartCost: 1,
  calculateSurface: 3,
  surfaceProfile: 3,
  table_metricCoarseThreads: 0,
  table_metricFineThreads: 0,
  table_bspThreads: 0,
  calculateToolLife: 1,
} satisfies { [Name in EngineFunctionName]: Parameters<EngineFunctions[Name]>['length'] };

/** The functions embind registered: its invokers check their argument count by name. */
function boundFunctions(): Record<string, number> {
  const module = loadedEngine() as unknown as Record<string, unknown>;
  const bound: Record<string, number> = {};
  for (const [name, value] of Object.entries(module)) {
    if (typeof value === 'function' && String(value).includes(`function ${name} called with `))
      bound[name] = value.length;
  }
  return bound;
}

beforeAll(() => engineReady);

describe('engine module declarations', () => {
  it('declare exactly the functions the bindings register, with their argument counts', () => {
    expect(boundFunctions()).toEqual(declaredArgumentCounts);
  });
});

// Never run, only compiled: each call must fail the type check. Embind itself coerces what it is
// given (a text where a number belongs reads as NaN), so the declarations are the only guard.
function callsTheDeclarationsRefuse() {
  // @ts-expect-error: there is no such function
  callEngine('calculateFits', 30, 'H7', 'g6');
  // @ts-expect-error: the diameter comes first
  callEngine('calculateFit', 'H7', 30, 'g6');
  // @ts-expect-error: the material key is the fifth argument
  callEngine('calculateTurning', 'C45', 100, 200, 0.2, 1, 0.85);
  // @ts-expect-error: a missing argument
  callEngine('toFixed', 1.005);
}
void callsTheDeclarationsRefuse;
