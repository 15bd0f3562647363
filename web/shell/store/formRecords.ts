// The SPC and cost forms as the views hold them, the archive stores them and the archive hands
// them back: one record each.
import type { CapabilityResult, PartCostResult } from '../../engine';

/** The SPC form's texts as typed (the measurement list one value per line). */
export interface SpcFormTexts {
  partName: string;
  nominal: string;
  usl: string;
  lsl: string;
  measurementsText: string;
}

/** The cost form: every value as typed, the density (g/cm³) as chosen. */
export interface CostForm {
  partName: string;
  diameter: string;
  length: string;
  /** g/cm³ */
  density: number;
  materialPrice: string;
  cycleTime: string;
  machineRate: string;
  batchSize: string;
  markup: string;
  electricityPrice: string;
  machinePowerKw: string;
}

/** The energy inputs came later: records of older programs may lack them. */
export type StoredCostForm = Omit<CostForm, 'electricityPrice' | 'machinePowerKw'> &
  Partial<Pick<CostForm, 'electricityPrice' | 'machinePowerKw'>>;

/** An SPC archive record's data: the form as saved with the analysis it produced. */
export type SpcArchiveData = SpcFormTexts & { result: CapabilityResult };

/** A cost archive record's data: the form as saved with the cost result. */
export type CostArchiveData = StoredCostForm & { result: PartCostResult };
