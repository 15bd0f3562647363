import type { TooltipContentProps } from 'recharts';
import type { ControlChartPoint } from '../../../../engine';
import { tooltipBox } from './chartStyle';

type Props = Partial<TooltipContentProps<number, string>>;

export function TrendTooltip({ active, payload }: Props) {
  const point = payload?.[0]?.payload as ControlChartPoint | undefined;
  if (!active || !point) return null;
  return (
    <div className={tooltipBox}>
      <div className="font-semibold mb-1">Parça: #{point.index}</div>
      <div style={{ color: 'var(--accent-cyan)' }}>Ölçüm Değeri: {point.value.toFixed(4)} mm</div>
    </div>
  );
}
