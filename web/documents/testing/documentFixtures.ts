// Inputs shared by the document tests: the SPC view's default analysis and the cost view's defaults.
import type { CapabilityResult, PartCostResult } from '../../engine';

export const hostileText = `<b>A&B</b>'"`;

export const defaultCapability: CapabilityResult = {
  sampleSize: 25,
  mean: 30.00492,
  stdDev: 0.0048727,
  variance: 2.3743e-5,
  nominal: 30,
  usl: 30.021,
  lsl: 29.98,
  meanDeviation: 0.00492,
  toleranceSpan: 0.041,
  cp: 1.4024,
  cpu: 1.1,
  cpl: 1.7047,
  cpk: 1.1,
  centeringRatioK: 0.2156,
  status: 'MARGINAL',
  statusText: 'Sınırda / Dikkat Gerektirir (1.00 <= Cpk < 1.33)',
  ppmLower: 0.158,
  ppmUpper: 483.47,
  ppmTotal: 483.62,
  diagnosisNote: 'Tezgâh tekrarlanabilirliği yeterli (Cp=1.40), ancak ortalama hedef merkezden kaymış.',
};

/** The cost model's steps on the cost view's defaults, so the doubles are the engine's own. */
export function defaultCostResult(partName = 'Flanş Mili'): PartCostResult {
  const weightKg = (((Math.PI * (60 / 2) ** 2 * 150) / 1000) * 7.85) / 1000;
  const materialCost = weightKg * 85;
  const machineCost = (12.5 / 60) * 950;
  const setupCost = ((30 / 60) * 350) / 50;
  const energyKwhPerPart = 6.5 * (12.5 / 60);
  const energyCost = energyKwhPerPart * 4.5;
  const baseUnitCost = materialCost + machineCost + 25 + setupCost + energyCost;
  const profitMarginTl = baseUnitCost * (30 / 100);
  const finalUnitPrice = baseUnitCost + profitMarginTl;
  return {
    partName,
    weightKg,
    materialCost,
    machineCost,
    setupCost,
    toolCost: 25,
    energyCost,
    energyKwhPerPart,
    co2KgPerPart: energyKwhPerPart * 0.44,
    baseUnitCost,
    profitMarginTl,
    finalUnitPrice,
    totalBatchPrice: finalUnitPrice * 50,
    batchSize: 50,
  };
}

export function parseFragment(html: string): Document {
  return new DOMParser().parseFromString(`<!DOCTYPE html><body>${html}</body>`, 'text/html');
}

/** Texts of the cells of each table row, trimmed. */
export function rowTexts(table: Element): string[][] {
  return Array.from(table.querySelectorAll('tr')).map((row) =>
    Array.from(row.children).map((cell) => (cell.textContent ?? '').trim()),
  );
}
