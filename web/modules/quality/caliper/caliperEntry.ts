import { readLeadingNumber } from '../../../shell/forms';

/** A typed or wedge-typed reading: "30,005" and "30.005 mm" read 30.005; only values above 0 count. */
export function readCaliperEntry(text: string): number | null {
  const value = readLeadingNumber(text);
  return value !== null && value > 0 ? value : null;
}
