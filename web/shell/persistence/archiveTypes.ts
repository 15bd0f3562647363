import type { CapabilityResult, PartCostResult } from '../../engine';

export type ArchiveRecordType = 'SPC' | 'COST';

/** SPC form texts as typed when saved, with the analysis they produced. */
export interface SpcArchiveData {
  partName: string;
  nominal: string;
  usl: string;
  lsl: string;
  measurementsText: string;
  result: CapabilityResult;
}

/** Cost form texts as typed when saved (density in g/cm³), with the cost result. */
export interface CostArchiveData {
  partName: string;
  diameter: string;
  length: string;
  density: number;
  materialPrice: string;
  cycleTime: string;
  machineRate: string;
  batchSize: string;
  markup: string;
  electricityPrice?: string;
  machinePowerKw?: string;
  result: PartCostResult;
}

/** What a saving view supplies; `addArchiveRecord` adds `id` and `date`. */
export interface NewArchiveRecord {
  type: ArchiveRecordType;
  title: string;
  badge: string;
  summary: string;
  data: SpcArchiveData | CostArchiveData;
}

/**
 * A stored record, members in stored order. Records come back from storage and backups as
 * parsed, so a reader must not rely on more than the text members being present.
 */
export interface ArchiveRecord extends NewArchiveRecord {
  id: string;
  date: string;
}
