import type { TooltipContentProps } from 'recharts';
import type { SurfaceProfilePoint } from '../../../../engine';

type Props = Partial<TooltipContentProps<number, string>>;

export function ProfileTooltip({ active, payload }: Props) {
  const point = payload?.[0]?.payload as SurfaceProfilePoint | undefined;
  if (!active || !point) return null;
  return (
    <div className="rounded-xl border border-border-card bg-bg-card px-3 py-2 text-[11px] text-text-primary shadow">
      <div>x: {point.x.toFixed(4)} mm</div>
      <div>y: {point.y.toFixed(3)} µm</div>
    </div>
  );
}
