import { classifyReading, type ReadingStatus } from './readingVerdict';

export interface CaliperReading {
  id: number;
  /** mm */
  value: number;
  /** value − nominal, mm */
  deviation: number;
  status: ReadingStatus;
  reason: string;
  /** Local time of taking, HH:MM:SS. */
  timestamp: string;
}

export interface ToleranceLimits {
  nominal: number;
  usl: number;
  lsl: number;
}

export function readingTimestamp(date: Date): string {
  return date.toLocaleTimeString('tr-TR', { hour: '2-digit', minute: '2-digit', second: '2-digit', hour12: false });
}

/** One more than the highest id in the list: an id is never reused after a deletion. */
export function nextReadingId(readings: readonly CaliperReading[]): number {
  let highest = 0;
  for (const reading of readings) if (reading.id > highest) highest = reading.id;
  return highest + 1;
}

/** Rounds to 4 decimals on the exact value, ties away from zero (30.00049 → 30.0005). */
export function roundToCaliperResolution(valueMm: number): number {
  return Number(valueMm.toFixed(4));
}

export function makeReading(id: number, valueMm: number, limits: ToleranceLimits, timestamp: string): CaliperReading {
  const verdict = classifyReading(valueMm, limits.usl, limits.lsl);
  return { id, value: valueMm, deviation: valueMm - limits.nominal, ...verdict, timestamp };
}

/** The list shown when the desk opens: one reading per value of the SPC box, ids 1 … n. */
export function readingsFromMeasurements(
  values: readonly number[],
  limits: ToleranceLimits,
  timestamp: string,
): CaliperReading[] {
  return values.map((value, index) => makeReading(index + 1, value, limits, timestamp));
}
