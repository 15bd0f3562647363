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

const outlierFlag = 1;
const warningFlag = 2;

/** Chart data of values against the capability of the same values; validates nothing. */
export function analyzeControlChart(
  values: readonly number[],
  capability: Pick<CapabilityResult, 'mean' | 'stdDev' | 'usl' | 'lsl'>,
): ControlChartResult {
  const { packedPoints, pointLimits, slope, trendDirection, partsRemainingToOot, westernElectricViolations } =
    callEngine('analyzeControlChart', Float64Array.from(values), capability);
  const { cl, ucl, lcl, usl, lsl } = pointLimits;
  const points: ControlChartPoint[] = new Array(packedPoints.length / 2);
  for (let i = 0; i < points.length; i++) {
    const flags = packedPoints[2 * i + 1];
    points[i] = {
      index: i + 1,
      value: packedPoints[2 * i],
      cl,
      ucl,
      lcl,
      usl,
      lsl,
      isOutlier: (flags & outlierFlag) !== 0,
      isWarning: (flags & warningFlag) !== 0,
    };
  }
  return { points, slope, trendDirection, partsRemainingToOot, westernElectricViolations };
}
