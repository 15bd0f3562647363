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

/**
 * The points of a chart read one at a time (positions from 0), without a record per point: the
 * records of 500,000 points cost more than the whole analysis.
 */
export interface ControlChartPointReader {
  readonly count: number;
  valueAt(position: number): number;
  isOutlierAt(position: number): boolean;
  isWarningAt(position: number): boolean;
  /** The record of one point, made when asked. */
  pointAt(position: number): ControlChartPoint;
}

const outlierFlag = 1;
const warningFlag = 2;

type PointLimits = Pick<ControlChartPoint, 'cl' | 'ucl' | 'lcl' | 'usl' | 'lsl'>;

/** The engine's points: [value, flags] per point beside the limits every point shares. */
function packedPointReader(packed: Float64Array, { cl, ucl, lcl, usl, lsl }: PointLimits): ControlChartPointReader {
  const reader: ControlChartPointReader = {
    count: packed.length / 2,
    valueAt: (i) => packed[2 * i],
    isOutlierAt: (i) => (packed[2 * i + 1] & outlierFlag) !== 0,
    isWarningAt: (i) => (packed[2 * i + 1] & warningFlag) !== 0,
    pointAt: (i) => ({
      index: i + 1,
      value: packed[2 * i],
      cl,
      ucl,
      lcl,
      usl,
      lsl,
      isOutlier: reader.isOutlierAt(i),
      isWarning: reader.isWarningAt(i),
    }),
  };
  return reader;
}

function recordPointReader(points: readonly ControlChartPoint[]): ControlChartPointReader {
  return {
    count: points.length,
    valueAt: (i) => points[i].value,
    isOutlierAt: (i) => points[i].isOutlier,
    isWarningAt: (i) => points[i].isWarning,
    pointAt: (i) => points[i],
  };
}

const readers = new WeakMap<ControlChartResult, ControlChartPointReader>();

/** The points of a chart without their records (for a result made elsewhere, over its records). */
export function controlChartPoints(chart: ControlChartResult): ControlChartPointReader {
  return readers.get(chart) ?? recordPointReader(chart.points);
}

/**
 * Chart data of values against the capability of the same values; validates nothing. The point
 * records are made when `points` is first read; controlChartPoints reads them without.
 */
export function analyzeControlChart(
  values: readonly number[],
  capability: Pick<CapabilityResult, 'mean' | 'stdDev' | 'usl' | 'lsl'>,
): ControlChartResult {
  const { packedPoints, pointLimits, slope, trendDirection, partsRemainingToOot, westernElectricViolations } =
    callEngine('analyzeControlChart', Float64Array.from(values), capability);
  const reader = packedPointReader(packedPoints, pointLimits);
  let points: ControlChartPoint[] | undefined;
  const chart = Object.defineProperty({} as ControlChartResult, 'points', {
    enumerable: true,
    get: () => (points ??= Array.from({ length: reader.count }, (_, i) => reader.pointAt(i))),
  });
  Object.assign(chart, { slope, trendDirection, partsRemainingToOot, westernElectricViolations });
  readers.set(chart, reader);
  return chart;
}
