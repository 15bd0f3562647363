import type { ControlChartPoint } from '../../../../engine';

/** Above this many points the trend chart draws a thinned line (the dots stay complete). */
export const thinningThreshold = 2000;

/**
 * Keeps, per column of `columns` equal index ranges, the lowest and the highest point, and every
 * red (outlier) and yellow (warning) point, in index order: the drawn line keeps its envelope and
 * no flagged part disappears, while 100,000 points paint as a few thousand.
 */
export function thinTrendPoints(points: readonly ControlChartPoint[], columns: number): ControlChartPoint[] {
  if (points.length <= thinningThreshold) return points.slice();
  const perColumn = points.length / columns;
  const kept: ControlChartPoint[] = [];
  for (let column = 0; column < columns; column++) {
    const start = Math.floor(column * perColumn);
    const end = Math.min(points.length, Math.floor((column + 1) * perColumn));
    if (start >= end) continue;
    let low = start;
    let high = start;
    for (let i = start; i < end; i++) {
      if (points[i].value < points[low].value) low = i;
      if (points[i].value > points[high].value) high = i;
    }
    for (let i = start; i < end; i++) {
      const point = points[i];
      if (i === low || i === high || point.isOutlier || point.isWarning) kept.push(point);
    }
  }
  return kept;
}
