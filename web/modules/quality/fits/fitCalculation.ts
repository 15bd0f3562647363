// The fit of the typed diameter and the chosen classes, or the reason they give none.
import { calculateFit, EngineError, type FitResult } from '../../../engine';
import { accepted, noNumberMessage, readLeadingNumber, refused, type Calculated } from '../../../shell/forms';
import { diameterLabel, type FitInputs } from './fitInputs';

/** A diameter outside 0 < d ≤ 500 mm is refused by the engine with its own message. */
export function calculateFieldFit({ diameterText, holeClass, shaftClass }: FitInputs): Calculated<FitResult> {
  const diameter = readLeadingNumber(diameterText);
  if (diameter === null) return refused(noNumberMessage(diameterLabel));
  try {
    return accepted(calculateFit(diameter, holeClass, shaftClass));
  } catch (error) {
    // The offered classes never raise, so anything but a refusal is a fault.
    if (error instanceof EngineError) return refused(error.message);
    throw error;
  }
}
