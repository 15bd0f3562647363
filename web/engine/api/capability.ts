// Normal distribution and process capability (lengths in mm).
import { callEngine } from './runtime';

export interface CapabilityInput {
  /** Measured values in the order taken; entries that are not finite numbers are ignored. */
  data: readonly number[];
  nominal: number;
  usl: number;
  lsl: number;
}

export type CapabilityStatus = 'EXCELLENT' | 'CAPABLE' | 'MARGINAL' | 'INCAPABLE';

/** Every value unrounded; fields in the order an archive record stores them. */
export interface CapabilityResult {
  sampleSize: number;
  mean: number;
  stdDev: number;
  /** mm², divisor n − 1. */
  variance: number;
  nominal: number;
  usl: number;
  lsl: number;
  meanDeviation: number;
  toleranceSpan: number;
  cp: number;
  cpu: number;
  cpl: number;
  cpk: number;
  centeringRatioK: number;
  status: CapabilityStatus;
  statusText: string;
  ppmLower: number;
  ppmUpper: number;
  ppmTotal: number;
  diagnosisNote: string;
}

/** erf(x) by Abramowitz–Stegun 7.1.26; erfApprox(0) is 1e-9. */
export function erfApprox(x: number): number {
  return callEngine('erfApprox', x);
}

/** Φ(x) of the standard normal distribution. */
export function normalCdf(x: number): number {
  return callEngine('normalCdf', x);
}

/** Normal density at x; 0 when stdDev ≤ 0. */
export function normalPdf(x: number, mean: number, stdDev: number): number {
  return callEngine('normalPdf', x, mean, stdDev);
}

/** Cp, Cpk, PPM, status and diagnosis; throws an EngineError with the Turkish message on invalid input. */
export function analyzeCapability(input: CapabilityInput): CapabilityResult {
  // Dropped, never coerced: "30" or null from untyped data (an old archive record) is no measurement.
  const data = Float64Array.from(
    (input.data as readonly unknown[]).filter((v): v is number => typeof v === 'number' && Number.isFinite(v)),
  );
  return callEngine('analyzeCapability', { data, nominal: input.nominal, usl: input.usl, lsl: input.lsl });
}
