// Rigid tapping: the spindle speed typed, the synchronous feed and the cutting speed handed on.
import { isShowableFigure, readLeadingNumber } from '../../../shell/forms';
import type { ThreadSpec } from './selectedThread';

export const defaultTappingSpeed = 400;

/**
 * rev/min: the field's number, or 400 when it is empty, not a number, 0 or less (a negative speed
 * would give a negative feed and hand a negative cutting speed on), or so large that the speed,
 * the feed or the cutting speed could not be shown (1e21 and above print in exponent form).
 */
export function tappingSpeedRpm(text: string, thread: ThreadSpec): number {
  const speed = readLeadingNumber(text);
  if (speed === null || speed <= 0) return defaultTappingSpeed;
  const figures = [speed, speed * thread.pitchMm, cuttingSpeedAt(thread, speed)];
  return figures.every(isShowableFigure) ? speed : defaultTappingSpeed;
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
