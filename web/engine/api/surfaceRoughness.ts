// Kinematic roughness of a turned surface and its scallop profile.
import { callEngine } from './runtime';

/** Every number unrounded. */
export interface SurfaceResult {
  /** mm, nose radius after the clamp to ≥ 0.01. */
  rEpsMm: number;
  /** mm/rev, feed after the clamp to ≥ 0.001. */
  feedMmRev: number;
  rthUm: number;
  raUm: number;
  /** Equal to Rth. */
  rzUm: number;
  /** N-class, a blank and a description in parentheses, e.g. "N7 (Standart Hassas Talaşlı İmalat)". */
  isoGrade: string;
  /** mm/rev: the largest feed whose Ra does not exceed the target. */
  maxFeedForTargetRa: number;
}

export interface SurfaceProfilePoint {
  /** mm along the feed, 4 decimals. */
  x: number;
  /** µm above the groove bottom, 3 decimals. */
  y: number;
}

/** Rth, Ra, Rz, ISO 1302 class and the largest feed for targetRaUm. */
export function calculateSurface(feedMmRev: number, noseRadiusMm: number, targetRaUm = 1.6): SurfaceResult {
  return callEngine('calculateSurface', feedMmRev, noseRadiusMm, targetRaUm);
}

/** The profile over four feed marks, x from −f to 3f; a pointCount below 2 is taken as 2. */
export function surfaceProfile(feedMmRev: number, noseRadiusMm: number, pointCount = 300): SurfaceProfilePoint[] {
  return callEngine('surfaceProfile', feedMmRev, noseRadiusMm, pointCount);
}
