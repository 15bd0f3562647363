// Individuals control chart, run rules and tool-wear trend (mm, mm per part).
import type { CapabilityResult } from './capability';
import { callEngine } from './runtime';

export type TrendDirection = 'wear_increasing' | 'wear_decreasing' | 'stable';

export interface ControlChartPoint {
  /** Part number from 1. */
  index: number;
  /** The six numbers below are rounded to 4 decimals. */
  value: number;
  cl: number;
  ucl: number;
  lcl: number;
  usl: number;
  lsl: number;
  isOutlier: boolean;
  isWarning: boolean;
}

export interface ControlChartResult {
  points: ControlChartPoint[];
  /** mm per part, unrounded. */
  slope: number;
  trendDirection: TrendDirection;
  partsRemainingToOot: number | null;
  westernElectricViolations: string[];
}

/** Chart data of values against the capability of the same values; validates nothing. */
export function analyzeControlChart(
  values: readonly number[],
  capability: Pick<CapabilityResult, 'mean' | 'stdDev' | 'usl' | 'lsl'>,
): ControlChartResult {
  return callEngine('analyzeControlChart', Float64Array.from(values), capability);
}
