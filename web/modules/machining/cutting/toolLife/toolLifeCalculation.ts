// Taylor tool life of the typed fields; every field has a fallback, so it always computes.
import { calculateToolLife, type ToolLifeInput, type ToolLifeResult } from '../../../../engine';
import { allShowable, readLeadingNumber, readLeadingWholeNumber } from '../../../../shell/forms';
import { numberOr, type CuttingFields } from '../form/cuttingFields';

/** What the engine is given; three fallbacks differ from the fields' starting texts. */
export function readToolLifeInput(fields: CuttingFields): ToolLifeInput {
  return {
    cuttingSpeedVc: numberOr(readLeadingNumber(fields.cuttingSpeed), 150),
    toolType: fields.toolType,
    materialKey: fields.materialKey,
    cycleCuttingTimeSec: numberOr(readLeadingNumber(fields.cuttingSecondsPerPart), 45),
    batchSize: numberOr(readLeadingWholeNumber(fields.batchSize), 100),
    insertCostTl: numberOr(readLeadingNumber(fields.insertPrice), 150),
    edgesPerInsert: numberOr(readLeadingWholeNumber(fields.edgesPerInsert), 4),
  };
}

/** The tool life, or null when a huge price or batch gives a figure too large to show (1e21 TL). */
export function calculateFieldToolLife(fields: CuttingFields): ToolLifeResult | null {
  const result = calculateToolLife(readToolLifeInput(fields));
  return allShowable(result) ? result : null;
}
