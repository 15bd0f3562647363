// One-shot hand-over records: the sender sets one, switches activeTab, and the receiver clears it.

/** Limits of one part sent from the fit view to SPC; sizes in mm. */
export interface SpcLimitsPayload {
  partName: string;
  nominal: number;
  usl: number;
  lsl: number;
}

/** An SPC archive record's form values, as text, reopened in the SPC view. */
export interface SpcRestorePayload {
  partName: string;
  nominal: string;
  usl: string;
  lsl: string;
  measurementsText: string;
}

/** A cost archive record's form values reopened in the cost view. */
export interface CostRestorePayload {
  partName: string;
  diameter: string;
  length: string;
  materialPrice: string;
  cycleTime: string;
  machineRate: string;
  batchSize: string;
  markup: string;
  /** g/cm³ */
  density: number;
  electricityPrice?: string;
  machinePowerKw?: string;
}

/** Cutting values sent to the cutting data view; a member left out keeps its pending payload. */
export interface MachiningParameters {
  /** diameter, mm */
  d?: number | null;
  /** feed, mm/rev */
  f?: number | null;
  /** cutting speed, m/min */
  vc?: number | null;
}
