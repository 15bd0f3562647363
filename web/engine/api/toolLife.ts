// Taylor tool life Vc · T^n = C and the insert cost of a batch.
import { callEngine } from './runtime';

export type ToolType = 'carbide_coated' | 'carbide_uncoated' | 'ceramic' | 'cbn' | 'hss';

export interface ToolLifeInput {
  /** m/min; below 10 counts as 10. */
  cuttingSpeedVc: number;
  /** Any other text computes as carbide_coated. */
  toolType: ToolType | string;
  /** Work-material key; any other text has the material factor 1. */
  materialKey: string;
  /** s per part; below 3 s counts as 3 s. */
  cycleCuttingTimeSec: number;
  batchSize: number;
  insertCostTl: number;
  edgesPerInsert: number;
}

export interface ToolLifeResult {
  taylorN: number;
  /** m/min, after the material factor. */
  taylorC: number;
  /** Minutes, 1 decimal. */
  toolLifeMinutes: number;
  partsPerEdge: number;
  totalEdgesNeeded: number;
  totalInsertsNeeded: number;
  /** TL, 2 decimals. */
  totalInsertCostTl: number;
  /** TL, 2 decimals. */
  toolCostPerPartTl: number;
  /** m/min at which an edge lasts 60 minutes, 1 decimal. */
  economicVc: number;
}

/** Never throws: inputs below fixed minimums are clamped to them. */
export function calculateToolLife(input: ToolLifeInput): ToolLifeResult {
  return callEngine('calculateToolLife', input);
}
