// Roughness and scallop profile of the typed feed and target, or the reason they are refused.
import { calculateSurface, surfaceProfile, type SurfaceProfilePoint, type SurfaceResult } from '../../../engine';
import {
  accepted,
  allShowable,
  noNumberMessage,
  readLeadingNumber,
  refused,
  tooLargeToShowMessage,
  type Calculated,
} from '../../../shell/forms';

/** The five insert nose radii offered, mm. */
export const noseRadiiMm = [0.2, 0.4, 0.8, 1.2, 1.6] as const;
export type NoseRadius = (typeof noseRadiiMm)[number];

/** Profile samples over four feed marks. */
export const profilePointCount = 300;

export const surfaceFieldLabels = { feed: 'İlerleme f (mm/dev)', target: 'Hedef Ra Değeri (µm)' } as const;

export interface SurfaceOutcome {
  result: SurfaceResult;
  profile: SurfaceProfilePoint[];
  /** The feed (mm/rev) and radius the profile was sampled for. */
  profileFor: { feed: number; radius: NoseRadius };
}

type Reading = { value: number } | { refusal: string };

function readPositive(text: string, field: keyof typeof surfaceFieldLabels): Reading {
  const value = readLeadingNumber(text);
  if (value === null) return { refusal: noNumberMessage(surfaceFieldLabels[field]) };
  return value > 0 ? { value } : { refusal: `${surfaceFieldLabels[field]} sıfırdan büyük olmalıdır.` };
}

/**
 * The outcome of the typed values, or why they are refused. A target change keeps the `previous`
 * profile (the same array), so the chart is not drawn again for it.
 */
export function calculateSurfaceOutcome(
  radius: NoseRadius,
  feedText: string,
  targetText: string,
  previous: SurfaceOutcome | null = null,
): Calculated<SurfaceOutcome> {
  const feed = readPositive(feedText, 'feed');
  if ('refusal' in feed) return refused(feed.refusal);
  const target = readPositive(targetText, 'target');
  if ('refusal' in target) return refused(target.refusal);
  const result = calculateSurface(feed.value, radius, target.value);
  // A feed or target far beyond any cut (1e10 mm/rev) gives an Rth or a safe feed too large to show.
  if (!allShowable(result)) return refused(tooLargeToShowMessage);
  if (previous && previous.profileFor.feed === feed.value && previous.profileFor.radius === radius) {
    return accepted({ ...previous, result });
  }
  const profile = surfaceProfile(feed.value, radius, profilePointCount);
  return accepted({ result, profile, profileFor: { feed: feed.value, radius } });
}

/** The engine's smallest feed, mm/rev: any feed gives the same largest feed for a target. */
const anyFeedMmRev = 0.001;

/**
 * The largest feed (mm/rev) that keeps the typed target Ra with this radius, or why there is none.
 * It depends on the radius and the target alone, so it follows them while the feed is refused.
 */
export function maxFeedForTarget(radius: NoseRadius, targetText: string): Calculated<number> {
  const target = readPositive(targetText, 'target');
  if ('refusal' in target) return refused(target.refusal);
  const { maxFeedForTargetRa } = calculateSurface(anyFeedMmRev, radius, target.value);
  return allShowable(maxFeedForTargetRa) ? accepted(maxFeedForTargetRa) : refused(tooLargeToShowMessage);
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
