// Stand-in for the engine's record types until web/engine/index.ts exports them.

export type CapabilityStatus = 'EXCELLENT' | 'CAPABLE' | 'MARGINAL' | 'INCAPABLE';

export interface CapabilityResult {
  sampleSize: number;
  mean: number;
  stdDev: number;
  variance: number;
  nominal: number;
  usl: number;
  lsl: number;
  meanDeviation: number;
  toleranceSpan: number;
  cp: number;
  cpu: number;
  cpl: number;
  cpk: number;
  centeringRatioK: number;
  status: CapabilityStatus;
  statusText: string;
  ppmLower: number;
  ppmUpper: number;
  ppmTotal: number;
  diagnosisNote: string;
}

export interface PartCostResult {
  partName: string;
  weightKg: number;
  materialCost: number;
  machineCost: number;
  setupCost: number;
  toolCost: number;
  energyCost: number;
  energyKwhPerPart: number;
  co2KgPerPart: number;
  baseUnitCost: number;
  profitMarginTl: number;
  finalUnitPrice: number;
  totalBatchPrice: number;
  batchSize: number;
}
