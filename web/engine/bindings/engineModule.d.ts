// The WebAssembly module as the bindings beside this file register it: every function by its
// embind name with its JavaScript parameter and result types. Kept by hand with the bindings;
// api/engineModule.test.ts compares the names and argument counts with the built module.
import type { CapabilityResult } from '../api/capability';
import type { ControlChartPoint, ControlChartResult } from '../api/controlChart';
import type { CuttingResult } from '../api/cuttingData';
import type { GcodeAnalysis, GcodeFindings } from '../api/gcode';
import type { FitResult } from '../api/iso286';
import type { PartCostInput, PartCostResult } from '../api/partCost';
import type { SurfaceProfilePoint, SurfaceResult } from '../api/surfaceRoughness';
import type { ToolLifeInput, ToolLifeResult } from '../api/toolLife';

/** A binding's message list: one UTF-8 text, a message per line. */
export interface JoinedMessages {
  count: number;
  utf8: Uint8Array;
}

/** analyzeGcodeInput's record: messages joined beside their columns, segments only as columns. */
export type RawGcodeAnalysis = Omit<
  GcodeAnalysis,
  'segments' | 'errors' | 'warnings' | 'errorFindings' | 'warningFindings'
> & {
  errors: JoinedMessages & GcodeFindings;
  warnings: JoinedMessages & GcodeFindings;
};

/**
 * analyzeControlChart's record: the points packed as [value, flags] per point (flags: 1 outlier,
 * 2 warning) beside the five limits that every point shares.
 */
export type PackedControlChart = Omit<ControlChartResult, 'points'> & {
  packedPoints: Float64Array;
  pointLimits: Pick<ControlChartPoint, 'cl' | 'ucl' | 'lcl' | 'usl' | 'lsl'>;
};

/** The functions of the module; a table function returns its table as JSON text. */
export interface EngineFunctions {
  erfApprox(x: number): number;
  normalCdf(x: number): number;
  normalPdf(x: number, mean: number, stdDev: number): number;
  analyzeCapability(input: { data: Float64Array; nominal: number; usl: number; lsl: number }): CapabilityResult;

  analyzeControlChart(
    values: Float64Array,
    capability: Pick<CapabilityResult, 'mean' | 'stdDev' | 'usl' | 'lsl'>,
  ): PackedControlChart;

  calculateMilling(
    diameterMm: number,
    teeth: number,
    cuttingSpeedMMin: number,
    feedPerToothMm: number,
    depthOfCutApMm: number,
    widthOfCutAeMm: number,
    materialKey: string,
    efficiency: number,
  ): CuttingResult;
  calculateTurning(
    diameterMm: number,
    cuttingSpeedMMin: number,
    feedPerRevMm: number,
    depthOfCutApMm: number,
    materialKey: string,
    efficiency: number,
  ): CuttingResult;
  table_workMaterials(): string;

  /** A view of the input buffer grown to `bytes`, valid until the next call into the engine. */
  gcodeInputBuffer(bytes: number): Uint8Array;
  analyzeGcodeInput(
    length: number,
    xMin: number,
    xMax: number,
    yMin: number,
    yMax: number,
    zMin: number,
    zMax: number,
    rapidFeedMmMin: number,
  ): RawGcodeAnalysis;
  /** A view of the line buffer, at least `bytes` long; valid until a longer one or memory growth. */
  gcodeLineBuffer(bytes: number): Uint8Array;
  /**
   * The words of the line in the line buffer's first `length` bytes, as a view valid until the next
   * call: [codeEnd, then letter code, value, start, end per word], positions in UTF-16 units.
   */
  gcodeLineWords(length: number): Float64Array;
  /** The tool id ("T04") that a T word of this value names, or null when it names none. */
  gcodeToolId(tWord: number): string | null;
  table_toolPalette(): string;
  table_gcodeFindingKinds(): string;
  table_defaultStrokeLimits(): string;

  sizeRangeIndex(diameterMm: number): number;
  calculateFit(diameterMm: number, holeClass: string, shaftClass: string): FitResult;
  table_isoSizeRanges(): string;
  table_itTolerancesUm(): string;
  table_shaftDeviationsUm(): string;

  jsString(value: number): string;
  toFixed(value: number, digits: number): string;
  jsRound(value: number): number;

  calculatePartCost(input: PartCostInput): PartCostResult;

  calculateSurface(feedMmRev: number, noseRadiusMm: number, targetRaUm: number): SurfaceResult;
  surfaceProfile(feedMmRev: number, noseRadiusMm: number, pointCount: number): SurfaceProfilePoint[];

  table_metricCoarseThreads(): string;
  table_metricFineThreads(): string;
  table_bspThreads(): string;

  calculateToolLife(input: ToolLifeInput): ToolLifeResult;
}

export type EngineFunctionName = keyof EngineFunctions;

/** What the last call could not do: it returned no result and left this behind. */
export interface EngineFault {
  message: string;
  /** The input was refused (the Turkish text for the user); otherwise a fault of the engine. */
  refusal: boolean;
}

export interface EngineModule extends EngineFunctions {
  engineFault?: EngineFault;
  /** Embind's own: the JavaScript values that C++ still holds handles to. */
  count_emval_handles(): number;
  /** Emscripten's own: the wasm stack pointer. */
  stackSave(): number;
}
