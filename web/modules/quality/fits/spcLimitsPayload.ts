import type { FitResult } from '../../../engine';
import type { SpcLimitsPayload } from '../../../shell/store';

export type FitPart = 'shaft' | 'hole';

/** The limits of one part of the shown fit, for the SPC view; Ø in its shortest form (30.000 → Ø30). */
export function buildSpcLimitsPayload(result: FitResult, part: FitPart): SpcLimitsPayload {
  const d = result.nominalDiameter;
  return part === 'shaft'
    ? { partName: `Mil Ø${d} ${result.shaftClass}`, nominal: d, usl: result.shaftMax, lsl: result.shaftMin }
    : { partName: `Delik Ø${d} ${result.holeClass}`, nominal: d, usl: result.holeMax, lsl: result.holeMin };
}
