import {
  analyzeCapability,
  analyzeControlChart,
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

export type SpcAnalysisOutcome = { ok: true; results: SpcResults } | { ok: false; message: string };

export function runSpcAnalysis(values: number[], nominal: number, usl: number, lsl: number): SpcAnalysisOutcome {
  try {
    const capability = analyzeCapability({ data: values, nominal, usl, lsl });
    const histogram = buildHistogram(values, capability);
    const controlChart = analyzeControlChart(values, capability);
    return { ok: true, results: { capability, histogram, controlChart } };
  } catch (error) {
    const message = error instanceof Error && error.message ? error.message : 'Analiz sırasında hata oluştu.';
    return { ok: false, message };
  }
}
