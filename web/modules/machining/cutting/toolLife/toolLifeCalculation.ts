// Taylor tool life of the typed fields; every field has a fallback, so it always computes.
import { calculateToolLife, type ToolLifeInput, type ToolLifeResult } from '../../../../engine';
import {
  accepted,
  allShowable,
  numberOrFallback,
  readLeadingNumber,
  readLeadingWholeNumber,
  refused,
  tooLargeToShowMessage,
  type Calculated,
} from '../../../../shell/forms';
import type { CuttingFields } from '../form/cuttingFields';

/** What the engine is given; three fallbacks differ from the fields' starting texts. */
export function readToolLifeInput(fields: CuttingFields): ToolLifeInput {
  return {
    cuttingSpeedVc: numberOrFallback(readLeadingNumber(fields.cuttingSpeed), 150),
    toolType: fields.toolType,
    materialKey: fields.materialKey,
    cycleCuttingTimeSec: numberOrFallback(readLeadingNumber(fields.cuttingSecondsPerPart), 45),
    batchSize: numberOrFallback(readLeadingWholeNumber(fields.batchSize), 100),
    insertCostTl: numberOrFallback(readLeadingNumber(fields.insertPrice), 150),
    edgesPerInsert: numberOrFallback(readLeadingWholeNumber(fields.edgesPerInsert), 4),
  };
}

/** The tool life, refused when a huge price or batch gives a figure too large to show (1e21 TL). */
export function calculateFieldToolLife(fields: CuttingFields): Calculated<ToolLifeResult> {
  const result = calculateToolLife(readToolLifeInput(fields));
  return allShowable(result) ? accepted(result) : refused(tooLargeToShowMessage);
}
