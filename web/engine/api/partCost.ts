// Unit price and batch total of a part turned or milled from a cylindrical blank (money in TL).
import { callEngine } from './runtime';

export interface PartCostInput {
  partName: string;
  diameterMm: number;
  lengthMm: number;
  densityGcm3: number;
  pricePerKgTl: number;
  cycleTimeMin: number;
  machineHourRateTl: number;
  /** Per part. */
  toolWearCostTl: number;
  /** Per batch. */
  setupTimeMin: number;
  laborHourRateTl: number;
  batchSize: number;
  markupPercent: number;
  /** 4.5 TL/kWh when absent; 0 is used as 0. */
  electricityPricePerKwhTl?: number;
  /** 6.5 kW when absent. */
  powerKw?: number;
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
  /** kg CO₂e. */
  co2KgPerPart: number;
  /** Net unit cost without the margin. */
  baseUnitCost: number;
  profitMarginTl: number;
  finalUnitPrice: number;
  totalBatchPrice: number;
  /** The quantity used, at least 1. */
  batchSize: number;
}

/** Validates nothing, rounds nothing, never throws. */
export function calculatePartCost(input: PartCostInput): PartCostResult {
  return callEngine('calculatePartCost', input);
}
