// Valid inputs of the engine's record-taking calls (the machining views' default figures), for the
// tests that need a call to succeed rather than a particular result.
import type { PartCostInput, ToolLifeInput } from '../index';

export const toolLifeInput: ToolLifeInput = {
  cuttingSpeedVc: 180,
  toolType: 'carbide_coated',
  materialKey: 'C45',
  cycleCuttingTimeSec: 45,
  batchSize: 200,
  insertCostTl: 180,
  edgesPerInsert: 4,
};

export const partCostInput: PartCostInput = {
  partName: 'Mil',
  diameterMm: 60,
  lengthMm: 150,
  densityGcm3: 7.85,
  pricePerKgTl: 85,
  cycleTimeMin: 12.5,
  machineHourRateTl: 950,
  toolWearCostTl: 25,
  setupTimeMin: 30,
  laborHourRateTl: 350,
  batchSize: 50,
  markupPercent: 30,
};
