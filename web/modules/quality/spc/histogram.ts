import { normalPdf, type CapabilityResult } from '../../../engine';

export interface HistogramPoint {
  /** mm, 4 decimals */
  x: number;
  /** Count of the bin that holds x; null for an empty bin or no bin. */
  histogram: number | null;
  /** Height of the normal curve scaled so its top is 95 % of the tallest bar, 3 decimals. */
  normalCurve: number;
}

const binCount = 18;
const pointCount = 60;

const round = (value: number, decimals: number) => Number(value.toFixed(decimals));

/**
 * The 60 points of the distribution chart: 18 bins over the tolerance widened by a fifth of it
 * beyond each limit (and further to hold every value), drawn as stepped columns of 3–4 bars.
 */
export function buildHistogram(values: readonly number[], capability: CapabilityResult): HistogramPoint[] {
  const { usl, lsl, mean, stdDev } = capability;
  const toleranceMm = usl - lsl;
  let lo = lsl - 0.2 * toleranceMm;
  let hi = usl + 0.2 * toleranceMm;
  for (const value of values) {
    if (value < lo) lo = value;
    if (value > hi) hi = value;
  }
  const widthMm = (hi - lo) / binCount;
  const counts = new Array<number>(binCount).fill(0);
  for (const value of values) {
    const bin = Math.min(binCount - 1, Math.max(0, Math.floor((value - lo) / widthMm)));
    counts[bin]++;
  }
  const maxCount = Math.max(1, ...counts);
  const peak = normalPdf(mean, mean, stdDev);

  const points: HistogramPoint[] = [];
  for (let j = 0; j < pointCount; j++) {
    const x = lo + (j * (hi - lo)) / (pointCount - 1);
    const curve = peak === 0 ? 0 : (normalPdf(x, mean, stdDev) / peak) * maxCount * 0.95;
    let histogram: number | null = null;
    for (let k = 0; k < binCount; k++) {
      const center = lo + (k + 0.5) * widthMm;
      if (Math.abs(x - center) < widthMm / 2) {
        histogram = counts[k] > 0 ? counts[k] : null;
        break;
      }
    }
    points.push({ x: round(x, 4), histogram, normalCurve: round(curve, 3) });
  }
  return points;
}
