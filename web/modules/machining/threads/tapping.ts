// Rigid tapping: the spindle speed typed, the synchronous feed and the cutting speed handed on.
import { readLeadingNumber } from '../../../shell/forms';
import type { ThreadSpec } from './threadSpec';

export const defaultTappingSpeed = 400;

/**
 * rev/min: the field's number, or 400 when it is empty, not a number, 0 or less (a negative speed
 * would give a negative feed and hand a negative cutting speed on), or so large that the feed or
 * the cutting speed leave the float range.
 */
export function tappingSpeedRpm(text: string, spec: ThreadSpec): number {
  const speed = readLeadingNumber(text);
  if (speed === null || speed <= 0) return defaultTappingSpeed;
  const finite = Number.isFinite(speed * spec.pitchMm) && Number.isFinite(cuttingSpeedAt(spec, speed));
  return finite ? speed : defaultTappingSpeed;
}

/** mm/min, F = N × P to 1 decimal. */
export function synchronousFeed(speedRpm: number, spec: ThreadSpec): number {
  return Number((speedRpm * spec.pitchMm).toFixed(1));
}

/** m/min at the nominal diameter, unrounded. */
function cuttingSpeedAt(spec: ThreadSpec, speedRpm: number): number {
  return (Math.PI * spec.nominalDiaMm * speedRpm) / 1000;
}

/** The diameter, pitch and cutting speed (1 decimal) that the cutting data view receives. */
export function tappingHandOver(spec: ThreadSpec, speedRpm: number) {
  return { d: spec.nominalDiaMm, f: spec.pitchMm, vc: Number(cuttingSpeedAt(spec, speedRpm).toFixed(1)) };
}
