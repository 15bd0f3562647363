import type { CaliperReading, ToleranceLimits } from './caliperReading';
import { isNearToleranceEdge } from './readingVerdict';

export type DisplayState = 'in_tolerance' | 'near_edge' | 'out_of_tolerance';

export interface DisplayFigures {
  deviationMm: number;
  state: DisplayState;
  /** Marker position on the gauge, 0 … 100 % of the tolerance from the lower limit. */
  gaugePercent: number;
}

/** What the instrument face shows for the current value (null: no current value). */
export function displayFigures(currentMm: number | null, limits: ToleranceLimits): DisplayFigures {
  if (currentMm === null) return { deviationMm: 0, state: 'in_tolerance', gaugePercent: 50 };
  const { usl, lsl } = limits;
  const inTolerance = lsl <= currentMm && currentMm <= usl;
  const state: DisplayState = !inTolerance
    ? 'out_of_tolerance'
    : isNearToleranceEdge(currentMm, usl, lsl)
      ? 'near_edge'
      : 'in_tolerance';
  const gaugePercent = Math.min(100, Math.max(0, ((currentMm - lsl) / Math.max(0.001, usl - lsl)) * 100));
  return { deviationMm: currentMm - limits.nominal, state, gaugePercent };
}

export interface ListFigures {
  count: number;
  accepted: number;
  rejected: number;
  yieldPercent: number;
  minMm: number;
  maxMm: number;
  meanMm: number;
}

/** Counters and list statistics; an empty list gives 100 % yield, 0 as min and max, the nominal as mean. */
export function listFigures(readings: readonly CaliperReading[], nominalMm: number): ListFigures {
  const count = readings.length;
  if (count === 0) return { count, accepted: 0, rejected: 0, yieldPercent: 100, minMm: 0, maxMm: 0, meanMm: nominalMm };
  let rejected = 0;
  let minMm = Infinity;
  let maxMm = -Infinity;
  let sumMm = 0;
  for (const reading of readings) {
    if (reading.status === 'nok') rejected++;
    minMm = Math.min(minMm, reading.value);
    maxMm = Math.max(maxMm, reading.value);
    sumMm += reading.value;
  }
  const accepted = count - rejected;
  return { count, accepted, rejected, yieldPercent: (accepted / count) * 100, minMm, maxMm, meanMm: sumMm / count };
}
