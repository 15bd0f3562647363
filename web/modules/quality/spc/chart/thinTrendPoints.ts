import type { ControlChartPoint, ControlChartPointReader } from '../../../../engine';

/** Above this many points the trend chart draws a thinned line (the dots stay complete). */
export const thinningThreshold = 2000;

/**
 * Keeps, per column of `columns` equal index ranges, the lowest and the highest point, and every
 * red (outlier) and yellow (warning) point, in index order: the drawn line keeps its envelope and
 * no flagged part disappears, while 100,000 points paint as a few thousand. Only the kept points
 * get a record.
 */
export function thinTrendPoints(points: ControlChartPointReader, columns: number): ControlChartPoint[] {
  const kept: ControlChartPoint[] = [];
  if (points.count <= thinningThreshold) {
    for (let i = 0; i < points.count; i++) kept.push(points.pointAt(i));
    return kept;
  }
  const perColumn = points.count / columns;
  for (let column = 0; column < columns; column++) {
    const start = Math.floor(column * perColumn);
    const end = Math.min(points.count, Math.floor((column + 1) * perColumn));
    if (start >= end) continue;
    let low = start;
    let high = start;
    for (let i = start; i < end; i++) {
      const value = points.valueAt(i);
      if (value < points.valueAt(low)) low = i;
      if (value > points.valueAt(high)) high = i;
    }
    for (let i = start; i < end; i++) {
      if (i === low || i === high || points.isOutlierAt(i) || points.isWarningAt(i)) kept.push(points.pointAt(i));
    }
  }
  return kept;
}
