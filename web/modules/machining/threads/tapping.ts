// Rigid tapping: the spindle speed typed, the synchronous feed and the cutting speed handed on.
import { readLeadingNumber } from '../../../shell/forms';
import type { ThreadSpec } from './selectedThread';

export const defaultTappingSpeed = 400;

/**
 * rev/min: the field's number, or 400 when it is empty, not a number, 0 or less (a negative speed
 * would give a negative feed and hand a negative cutting speed on), or so large that the feed or
 * the cutting speed leave the float range.
 */
export function tappingSpeedRpm(text: string, thread: ThreadSpec): number {
  const speed = readLeadingNumber(text);
  if (speed === null || speed <= 0) return defaultTappingSpeed;
  const finite = Number.isFinite(speed * thread.pitchMm) && Number.isFinite(cuttingSpeedAt(thread, speed));
  return finite ? speed : defaultTappingSpeed;
}

/** mm/min, F = N × P to 1 decimal. */
export function synchronousFeed(speedRpm: number, thread: ThreadSpec): number {
  return Number((speedRpm * thread.pitchMm).toFixed(1));
}

/** m/min at the nominal diameter, unrounded. */
function cuttingSpeedAt(thread: ThreadSpec, speedRpm: number): number {
  return (Math.PI * thread.nominalDiaMm * speedRpm) / 1000;
}

/** The diameter, pitch and cutting speed (1 decimal) that the cutting data view receives. */
export function tappingHandOver(thread: ThreadSpec, speedRpm: number) {
  return { d: thread.nominalDiaMm, f: thread.pitchMm, vc: Number(cuttingSpeedAt(thread, speedRpm).toFixed(1)) };
}
