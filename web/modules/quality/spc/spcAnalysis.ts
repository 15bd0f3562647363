import {
  analyzeCapability,
  analyzeControlChart,
  controlChartPoints,
  EngineError,
  type CapabilityResult,
  type ControlChartResult,
} from '../../../engine';
import { accepted, allShowable, isShowableFigure, refused, type Calculated } from '../../../shell/forms';
import { buildHistogram, type HistogramPoint } from './histogram';

/** The three results of one analysis; they are always replaced together. */
export interface SpcResults {
  capability: CapabilityResult;
  histogram: HistogramPoint[];
  controlChart: ControlChartResult;
}

export const outOfRangeMessage = 'Girilen değerler çok büyük: istatistikler hesaplanamıyor.';

/**
 * The chart's figures can be shown: the values, its trend and forecast, and the limit lines every
 * point shares (read from the first point, without a record per point).
 */
function showableChart(values: readonly number[], chart: ControlChartResult): boolean {
  const points = controlChartPoints(chart);
  return (
    values.every(isShowableFigure) &&
    allShowable([chart.slope, chart.partsRemainingToOot]) &&
    (points.count === 0 || allShowable(points.pointAt(0)))
  );
}

export function runSpcAnalysis(values: number[], nominal: number, usl: number, lsl: number): Calculated<SpcResults> {
  try {
    const capability = analyzeCapability({ data: values, nominal, usl, lsl });
    // Values or limits near the double range (1e200 and up) overflow the sums, and figures of 1e21
    // and above (a Cp of 3.9e+32 for limits of ±1e30) would print in exponent form: refuse both.
    if (!allShowable(capability)) return refused(outOfRangeMessage);
    const histogram = buildHistogram(values, capability);
    const controlChart = analyzeControlChart(values, capability);
    if (!allShowable(histogram) || !showableChart(values, controlChart)) return refused(outOfRangeMessage);
    return accepted({ capability, histogram, controlChart });
  } catch (error) {
    // A refusal says what is wrong with the input; anything else is a fault of the program.
    if (error instanceof EngineError) return refused(error.message);
    console.error('SPC analizi başarısız:', error);
    return refused('Analiz sırasında hata oluştu.');
  }
}
