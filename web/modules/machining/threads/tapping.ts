// Rigid tapping: the spindle speed typed, the synchronous feed and the cutting speed handed on.
import {
  accepted,
  allShowable,
  numberOrFallback,
  readLeadingNumber,
  refused,
  startsWithNumber,
  tooLargeToShowMessage,
  type Calculated,
} from '../../../shell/forms';
import type { ThreadSpec } from './selectedThread';

export const defaultTappingSpeed = 400;

/** The figures of one tapping speed on one thread. */
export interface Tapping {
  /** rev/min: the typed speed, or its fallback. */
  speedRpm: number;
  /** mm/min, F = N × P to 1 decimal. */
  feed: number;
  /** The diameter, pitch and cutting speed (m/min, 1 decimal) that the cutting data view receives. */
  handOver: { d: number; f: number; vc: number };
}

/** The figures at `speedRpm`, which the caller knows to be showable. */
export function tappingAt(speedRpm: number, thread: ThreadSpec): Tapping {
  const cuttingSpeed = (Math.PI * thread.nominalDiaMm * speedRpm) / 1000;
  return {
    speedRpm,
    feed: Number((speedRpm * thread.pitchMm).toFixed(1)),
    handOver: { d: thread.nominalDiaMm, f: thread.pitchMm, vc: Number(cuttingSpeed.toFixed(1)) },
  };
}

/**
 * The figures of the typed speed: its number, or 400 when it is empty, not a number or 0. A
 * negative speed is taken as it is (a negative feed; the cutting data view refuses the negative
 * cutting speed it receives). A speed whose figures would print in exponent form (1e21 and above)
 * is refused, and so is a number too large to read ("1e400"), which is no missing number.
 */
export function tappingFor(speedText: string, thread: ThreadSpec): Calculated<Tapping> {
  const typed = readLeadingNumber(speedText);
  if (typed === null && startsWithNumber(speedText)) return refused(tooLargeToShowMessage);
  const tapping = tappingAt(numberOrFallback(typed, defaultTappingSpeed), thread);
  return allShowable(tapping) ? accepted(tapping) : refused(tooLargeToShowMessage);
}
