import type { TooltipContentProps } from 'recharts';
import { tooltipBox } from './chartStyle';

type Props = Partial<TooltipContentProps<number, string>>;

const seriesColor: Record<string, string> = { histogram: 'var(--accent)', normalCurve: 'var(--accent-cyan)' };

export function DistributionTooltip({ active, payload, label }: Props) {
  if (!active || !payload?.length) return null;
  return (
    <div className={tooltipBox}>
      <div className="font-semibold mb-1">{String(label)}</div>
      {payload
        .filter((entry) => entry.value !== null && entry.value !== undefined)
        .map((entry) => (
          <div key={String(entry.dataKey)} style={{ color: seriesColor[String(entry.dataKey)] }}>
            {String(entry.dataKey)}: {entry.value}
          </div>
        ))}
    </div>
  );
}
