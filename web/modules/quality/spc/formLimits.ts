import { isShowableFigure, readLeadingNumber } from '../../../shell/forms';
import type { SpcForm } from './spcDefaults';

export interface SpcLimits {
  nominal: number;
  usl: number;
  lsl: number;
}

/** The three limit fields read by the number-entry rule; null when any of them gives no number. */
export function readFormLimits(form: Pick<SpcForm, 'nominal' | 'usl' | 'lsl'>): SpcLimits | null {
  const nominal = readLeadingNumber(form.nominal);
  const usl = readLeadingNumber(form.usl);
  const lsl = readLeadingNumber(form.lsl);
  if (nominal === null || usl === null || lsl === null) return null;
  return { nominal, usl, lsl };
}

function withFallback(text: string, fallback: number): number {
  const limit = readLeadingNumber(text);
  return limit !== null && isShowableFigure(limit) ? limit : fallback;
}

/**
 * The limits the caliper desk judges against: an empty or non-numeric field takes the default, and
 * so does one of 1e21 mm and above, which the desk would write as "1e+21". A limit of 0 is a
 * limit (a runout of 0 to 0.02 mm), so the desk judges as the analysis does.
 */
export function caliperDeskLimits(form: Pick<SpcForm, 'nominal' | 'usl' | 'lsl'>): SpcLimits {
  return {
    nominal: withFallback(form.nominal, 30),
    usl: withFallback(form.usl, 30.021),
    lsl: withFallback(form.lsl, 29.98),
  };
}
