import type { ControlChartPoint } from '../../../../engine';

interface Props {
  cx?: number;
  cy?: number;
  payload?: ControlChartPoint;
}

/** Red for an outlier, yellow for a warning, cyan otherwise; outlier first. */
export function TrendDot({ cx, cy, payload }: Props) {
  if (cx === undefined || cy === undefined || !payload) return null;
  if (payload.isOutlier) {
    return <circle cx={cx} cy={cy} r={5} fill="var(--accent-red)" stroke="#ffffff" strokeWidth={1.5} />;
  }
  const fill = payload.isWarning ? 'var(--accent-yellow)' : 'var(--accent-cyan)';
  return <circle cx={cx} cy={cy} r={3.5} fill={fill} stroke="#ffffff" strokeWidth={1} />;
}
