import {
  analyzeCapability,
  analyzeControlChart,
  EngineError,
  type CapabilityResult,
  type ControlChartResult,
} from '../../../engine';
import { buildHistogram, type HistogramPoint } from './histogram';

/** The three results of one analysis; they are always replaced together. */
export interface SpcResults {
  capability: CapabilityResult;
  histogram: HistogramPoint[];
  controlChart: ControlChartResult;
}

export const outOfRangeMessage = 'Girilen değerler çok büyük: istatistikler hesaplanamıyor.';

export type SpcAnalysisOutcome = { ok: true; results: SpcResults } | { ok: false; message: string };

export function runSpcAnalysis(values: number[], nominal: number, usl: number, lsl: number): SpcAnalysisOutcome {
  try {
    const capability = analyzeCapability({ data: values, nominal, usl, lsl });
    // Values or limits near the double range (1e200 and up) overflow the sums; refuse, never show NaN.
    const { mean, stdDev, toleranceSpan } = capability;
    if (!Number.isFinite(mean) || !Number.isFinite(stdDev) || !Number.isFinite(toleranceSpan)) {
      return { ok: false, message: outOfRangeMessage };
    }
    const histogram = buildHistogram(values, capability);
    const controlChart = analyzeControlChart(values, capability);
    return { ok: true, results: { capability, histogram, controlChart } };
  } catch (error) {
    // A refusal says what is wrong with the input; anything else is a fault of the program.
    if (error instanceof EngineError) return { ok: false, message: error.message };
    console.error('SPC analizi başarısız:', error);
    return { ok: false, message: 'Analiz sırasında hata oluştu.' };
  }
}
