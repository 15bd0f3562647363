import type { CapabilityResult, ControlChartPoint } from '../../../../engine';
import { enclosingEvenTicks, stepDecimals } from './evenTicks';

export interface TrendAxis {
  domain: [number, number];
  ticks: number[];
  /** Decimals that write every tick as its exact value: 3, more for a step below 1 µm. */
  decimals: number;
}

const shownDecimals = 3;
const marginShare = 0.1;

/**
 * The measurement axis of the trend chart: even ticks at a round step, from a tick below the
 * lowest of the points and reference lines to one above the highest, each label its tick's exact
 * value. Null while there is nothing to span (the empty chart before the first analysis).
 */
export function trendAxis(points: readonly ControlChartPoint[], capability: CapabilityResult | null): TrendAxis | null {
  const lines = capability ? [capability.usl, capability.lsl, capability.mean] : [];
  // The control limits are the same on every point.
  if (points.length > 0) lines.push(points[0].ucl, points[0].lcl);
  let lo = Infinity;
  let hi = -Infinity;
  for (const height of [...lines, ...points.map((point) => point.value)]) {
    lo = Math.min(lo, height);
    hi = Math.max(hi, height);
  }
  // A tenth of the span beyond the outermost lines holds the LSL label below its line and the USL
  // label above it inside the plot; one value alone still gets an axis around it.
  const margin = lo === hi ? 0.001 : (hi - lo) * marginShare;
  const ticks = enclosingEvenTicks(lo - margin, hi + margin);
  if (ticks.length < 2) return null;
  return {
    domain: [ticks[0], ticks[ticks.length - 1]],
    ticks,
    decimals: Math.max(shownDecimals, stepDecimals(ticks[1] - ticks[0])),
  };
}
