import { useEffect, useState } from 'react';
import { calculateFit, EngineError, type FitResult } from '../../../engine';
import { readLeadingNumber } from '../../../shell/forms';

/**
 * The fit of the entered diameter and classes, recalculated on every change. A diameter that is
 * missing or outside 0 < d ≤ 500 mm (or any refusal of the engine) keeps the last result shown.
 */
export function useFitCalculation(diameterText: string, holeClass: string, shaftClass: string): FitResult | null {
  const [result, setResult] = useState<FitResult | null>(null);
  useEffect(() => {
    const diameter = readLeadingNumber(diameterText);
    if (diameter === null || diameter <= 0 || diameter > 500) return;
    try {
      setResult(calculateFit(diameter, holeClass, shaftClass));
    } catch (error) {
      // A refusal keeps the last result; the offered classes never raise, so anything else is a fault.
      if (!(error instanceof EngineError)) throw error;
    }
  }, [diameterText, holeClass, shaftClass]);
  return result;
}
