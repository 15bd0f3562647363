import { isShowableFigure } from '../../../shell/forms';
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

/** The refusal of a reading whose figures the desk could not show. */
export const readingTooLargeMessage = 'Ölçüm değeri çok büyük: lütfen geçerli bir ölçüm değeri giriniz.';

/**
 * A reading the desk can show: its value, and its deviation and limit excesses in µm, stay below
 * 1e21 (a reading of 1e308 mm would show "(Infinity µm)", one of 1e25 mm "3e+28 µm").
 */
export function isShowableReading(valueMm: number, { nominal, usl, lsl }: ToleranceLimits): boolean {
  return [valueMm, (valueMm - nominal) * 1000, (valueMm - usl) * 1000, (lsl - valueMm) * 1000].every(isShowableFigure);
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
