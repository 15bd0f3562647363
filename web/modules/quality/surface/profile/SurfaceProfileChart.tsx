import { memo } from 'react';
import { Area, AreaChart, CartesianGrid, ReferenceLine, ResponsiveContainer, Tooltip, XAxis, YAxis } from 'recharts';
import type { SurfaceProfilePoint, SurfaceResult } from '../../../../engine';
import { ProfileTooltip } from './ProfileTooltip';

interface Props {
  profile: SurfaceProfilePoint[];
  result: SurfaceResult | null;
}

const margin = { top: 10, right: 20, bottom: 15, left: 10 };
const axisTick = { fill: 'var(--text-secondary)', fontSize: 10 };
const axisLine = { stroke: 'var(--text-secondary)' };
const referenceLabel = (value: string, fill: string) => ({ value, fill, fontSize: 10, position: 'insideTopRight' as const });

/**
 * The scallop profile as an area with the Ra and Rth lines. Memoised, and drawn without animation
 * or dots: WebKitGTK repaints SVG slowly, and every field change brings a new profile.
 */
export const SurfaceProfileChart = memo(function SurfaceProfileChart({ profile, result }: Props) {
  return (
    <ResponsiveContainer width="100%" height="100%">
      <AreaChart data={profile} margin={margin}>
        <defs>
          <linearGradient id="surfaceGradient" x1="0" y1="0" x2="0" y2="1">
            <stop offset="5%" stopColor="var(--accent)" stopOpacity={0.4} />
            <stop offset="95%" stopColor="var(--accent)" stopOpacity={0} />
          </linearGradient>
        </defs>
        <CartesianGrid strokeDasharray="3 3" stroke="var(--border-card)" strokeOpacity={0.5} />
        {/* A number axis: the 300 equal steps need no label each, and no 300 label measurements. */}
        <XAxis
          dataKey="x"
          type="number"
          domain={['dataMin', 'dataMax']}
          tickFormatter={(x: number) => `${x.toFixed(2)}mm`}
          tick={axisTick}
          axisLine={axisLine}
          tickLine={axisLine}
        />
        <YAxis tickFormatter={(y: number) => `${y.toFixed(1)}µm`} tick={axisTick} axisLine={axisLine} tickLine={axisLine} />
        <Tooltip content={<ProfileTooltip />} />
        {result && (
          <>
            <ReferenceLine
              y={result.raUm}
              stroke="var(--accent-green)"
              strokeWidth={1.5}
              strokeDasharray="4 4"
              label={referenceLabel(`Ra: ${result.raUm.toFixed(2)} µm`, 'var(--accent-green)')}
            />
            <ReferenceLine
              y={result.rthUm}
              stroke="var(--accent-red)"
              strokeWidth={1.5}
              strokeDasharray="2 2"
              label={referenceLabel(`Rth/Rz: ${result.rthUm.toFixed(2)} µm`, 'var(--accent-red)')}
            />
          </>
        )}
        <Area
          type="monotone"
          dataKey="y"
          stroke="var(--accent)"
          strokeWidth={2}
          fill="url(#surfaceGradient)"
          dot={false}
          activeDot={false}
          isAnimationActive={false}
        />
      </AreaChart>
    </ResponsiveContainer>
  );
});
