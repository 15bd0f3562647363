// The cutting result of the typed fields, or null when the fields or the engine refuse them.
import { calculateMilling, calculateTurning, EngineError, type CuttingResult } from '../../../../engine';
import { readLeadingNumber, readLeadingWholeNumber } from '../../../../shell/forms';
import { allFinite, numberOr, type CuttingFields } from './cuttingFields';

/** A result with the efficiency it was computed for (the power card's note names it). */
export interface CuttingOutcome {
  result: CuttingResult;
  efficiency: number;
}

type EngineCall = () => CuttingResult;

function engineCallFor(fields: CuttingFields): EngineCall | null {
  const diameter = readLeadingNumber(fields.diameter);
  const cuttingSpeed = readLeadingNumber(fields.cuttingSpeed);
  const feed = readLeadingNumber(fields.feed);
  const depthAp = readLeadingNumber(fields.depthAp);
  if (diameter === null || cuttingSpeed === null || feed === null || depthAp === null) return null;
  const { materialKey, efficiency } = fields;
  if (fields.mode === 'turning') {
    return () => calculateTurning(diameter, cuttingSpeed, feed, depthAp, materialKey, efficiency);
  }
  const teeth = numberOr(readLeadingWholeNumber(fields.teeth), 1);
  const widthAe = numberOr(readLeadingNumber(fields.widthAe), diameter);
  // The engine takes a negative depth or width in milling and returns negative or NaN figures
  // under the green band; neither describes a cut, so such a field is refused like a wrong one.
  if (depthAp < 0 || widthAe < 0) return null;
  return () => calculateMilling(diameter, teeth, cuttingSpeed, feed, depthAp, widthAe, materialKey, efficiency);
}

export function calculateCutting(fields: CuttingFields): CuttingOutcome | null {
  const call = engineCallFor(fields);
  if (!call) return null;
  try {
    const result = call();
    // Figures beyond the float range (a speed of 1e300) are refused, never shown.
    return allFinite(result) ? { result, efficiency: fields.efficiency } : null;
  } catch (error) {
    // "Parametreler pozitif sayı olmalıdır.": the last result stays and nothing is said.
    if (error instanceof EngineError) return null;
    throw error;
  }
}
