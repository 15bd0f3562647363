// The cutting result of the typed fields, or the reason the fields or the engine refuse them.
import { calculateMilling, calculateTurning, EngineError, type CuttingResult } from '../../../../engine';
import {
  accepted,
  allShowable,
  noNumberMessage,
  numberOrFallback,
  readLeadingNumber,
  readLeadingWholeNumber,
  refused,
  tooLargeToShowMessage,
  type Calculated,
} from '../../../../shell/forms';
import { cuttingFieldLabels, type CuttingFields } from './cuttingFields';

/** A result with the efficiency it was computed for (the power card's note names it). */
export interface CuttingOutcome {
  result: CuttingResult;
  efficiency: number;
}

type EngineCall = () => CuttingResult;

function engineCallFor(fields: CuttingFields): EngineCall | ReturnType<typeof refused> {
  const labels = cuttingFieldLabels(fields.mode);
  const diameter = readLeadingNumber(fields.diameter);
  const cuttingSpeed = readLeadingNumber(fields.cuttingSpeed);
  const feed = readLeadingNumber(fields.feed);
  const depthAp = readLeadingNumber(fields.depthAp);
  if (diameter === null) return refused(noNumberMessage(labels.diameter));
  if (cuttingSpeed === null) return refused(noNumberMessage(labels.cuttingSpeed));
  if (feed === null) return refused(noNumberMessage(labels.feed));
  if (depthAp === null) return refused(noNumberMessage(labels.depthAp));
  const { materialKey, efficiency } = fields;
  if (fields.mode === 'turning') {
    return () => calculateTurning(diameter, cuttingSpeed, feed, depthAp, materialKey, efficiency);
  }
  const teeth = numberOrFallback(readLeadingWholeNumber(fields.teeth), 1);
  const widthAe = numberOrFallback(readLeadingNumber(fields.widthAe), diameter);
  // The engine takes a negative depth or width in milling and returns negative or NaN figures
  // under the green band; neither describes a cut, so such a field is refused like a wrong one.
  if (depthAp < 0) return refused(`${labels.depthAp} negatif olamaz.`);
  if (widthAe < 0) return refused(`${labels.widthAe} negatif olamaz.`);
  return () => calculateMilling(diameter, teeth, cuttingSpeed, feed, depthAp, widthAe, materialKey, efficiency);
}

export function calculateCutting(fields: CuttingFields): Calculated<CuttingOutcome> {
  const call = engineCallFor(fields);
  if (typeof call !== 'function') return call;
  try {
    const result = call();
    // A speed of 1e20 m/min gives a spindle speed that would print as "6.4e+21": refused, never shown.
    return allShowable(result) ? accepted({ result, efficiency: fields.efficiency }) : refused(tooLargeToShowMessage);
  } catch (error) {
    // "Parametreler pozitif sayı olmalıdır.": the last result stays, with this reason beside it.
    if (error instanceof EngineError) return refused(error.message);
    throw error;
  }
}
