// Roughness and scallop profile of the typed feed and target, or null when they are refused.
import { calculateSurface, surfaceProfile, type SurfaceProfilePoint, type SurfaceResult } from '../../../engine';
import { readLeadingNumber } from '../../../shell/forms';

/** The five insert nose radii offered, mm. */
export const noseRadiiMm = [0.2, 0.4, 0.8, 1.2, 1.6] as const;
export type NoseRadius = (typeof noseRadiiMm)[number];

/** Profile samples over four feed marks. */
export const profilePointCount = 300;

export interface SurfaceOutcome {
  result: SurfaceResult;
  profile: SurfaceProfilePoint[];
  /** The feed (mm/rev) and radius the profile was sampled for. */
  profileFor: { feed: number; radius: NoseRadius };
}

const finite = (result: SurfaceResult) =>
  [result.rthUm, result.raUm, result.maxFeedForTargetRa].every((value) => Number.isFinite(value));

/**
 * The outcome of the typed values, or null when they are refused. A target change keeps the
 * `previous` profile (the same array), so the chart is not drawn again for it.
 */
export function calculateSurfaceOutcome(
  radius: NoseRadius,
  feedText: string,
  targetText: string,
  previous: SurfaceOutcome | null = null,
): SurfaceOutcome | null {
  const feed = readLeadingNumber(feedText);
  const target = readLeadingNumber(targetText);
  if (feed === null || target === null || feed <= 0 || target <= 0) return null;
  const result = calculateSurface(feed, radius, target);
  // A feed or target near the float range (1e200) leaves Rth or the safe feed infinite.
  if (!finite(result)) return null;
  if (previous && previous.profileFor.feed === feed && previous.profileFor.radius === radius) {
    return { ...previous, result };
  }
  return { result, profile: surfaceProfile(feed, radius, profilePointCount), profileFor: { feed, radius } };
}

/**
 * The largest feed at three decimals that does not exceed `maxFeed`: rounding to the nearest could
 * go up (0.24787 to 0.248) and exceed the target roughness.
 */
export function safeFeedAtThreeDecimals(maxFeed: number): number {
  let thousandths = Math.floor(maxFeed * 1000);
  // maxFeed · 1000 may round up onto the next whole number.
  if (thousandths / 1000 > maxFeed) thousandths -= 1;
  return thousandths / 1000;
}
