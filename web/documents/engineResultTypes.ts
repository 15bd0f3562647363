// Stand-in for the engine's cost record until web/engine/index.ts exports it.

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
