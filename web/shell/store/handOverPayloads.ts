// One-shot hand-over records: the sender sets one, switches activeTab, and the receiver clears it.
import type { SpcFormTexts, StoredCostForm } from './formRecords';

/** Limits of one part sent from the fit view to SPC; sizes in mm. */
export interface SpcLimitsPayload {
  partName: string;
  nominal: number;
  usl: number;
  lsl: number;
}

/** An SPC archive record's form values, as text, reopened in the SPC view. */
export type SpcRestorePayload = SpcFormTexts;

/** A cost archive record's form values reopened in the cost view. */
export type CostRestorePayload = StoredCostForm;

/** Cutting values sent to the cutting data view; a member left out keeps its pending payload. */
export interface MachiningParameters {
  /** diameter, mm */
  d?: number | null;
  /** feed, mm/rev */
  f?: number | null;
  /** cutting speed, m/min */
  vc?: number | null;
}
