import {
  Area,
  Bar,
  CartesianGrid,
  ComposedChart,
  ReferenceLine,
  ResponsiveContainer,
  Tooltip,
  XAxis,
  YAxis,
} from 'recharts';
import type { CapabilityResult } from '../../../../engine';
import type { HistogramPoint } from '../histogram';
import { axisLine, axisTick, chartMargin, gridProps } from './chartStyle';
import { DistributionTooltip } from './DistributionTooltip';
import { evenTicks } from './evenTicks';
import { ReferenceLabels } from './ReferenceLabels';

interface Props {
  points: HistogramPoint[];
  capability: CapabilityResult | null;
}

const limitLine = { stroke: 'var(--accent-red)', strokeWidth: 2, strokeDasharray: '4 4' };

// The nominal of an h shaft is its USL, of an H hole its LSL: the labels above the plot are set
// apart together.
const labelsAbove = (capability: CapabilityResult) => [
  { value: capability.lsl, text: 'LSL', color: 'var(--accent-red)', fontSize: 10 },
  { value: capability.usl, text: 'USL', color: 'var(--accent-red)', fontSize: 10 },
  { value: capability.nominal, text: 'Nominal', color: 'var(--accent-green)', fontSize: 10 },
];

/** Histogram with the fitted normal curve and the LSL, USL, nominal and mean lines. */
export function SpcDistributionChart({ points, capability }: Props) {
  const ticks = points.length > 1 ? evenTicks(points[0].x, points[points.length - 1].x) : undefined;
  return (
    <ResponsiveContainer width="100%" height="100%">
      {/* A tenth of the point spacing on each side: bars four fifths of the spacing wide. */}
      <ComposedChart data={points} margin={chartMargin} barCategoryGap="10%">
        <CartesianGrid {...gridProps} />
        <XAxis
          dataKey="x"
          type="number"
          domain={['dataMin', 'dataMax']}
          ticks={ticks}
          tickFormatter={(x: number) => x.toFixed(3)}
          tick={axisTick}
          axisLine={axisLine}
          tickLine={axisLine}
        />
        <YAxis tick={axisTick} axisLine={axisLine} tickLine={axisLine} allowDecimals={false} />
        <Tooltip content={<DistributionTooltip />} />
        <Bar
          dataKey="histogram"
          fill="var(--accent)"
          fillOpacity={0.35}
          radius={[4, 4, 0, 0]}
          isAnimationActive={false}
        />
        <Area
          type="monotone"
          dataKey="normalCurve"
          stroke="var(--accent-cyan)"
          strokeWidth={2.5}
          fill="var(--accent-cyan)"
          fillOpacity={0.15}
          isAnimationActive={false}
        />
        {capability && (
          <>
            <ReferenceLine x={capability.lsl} {...limitLine} />
            <ReferenceLine x={capability.usl} {...limitLine} />
            <ReferenceLine x={capability.nominal} stroke="var(--accent-green)" strokeWidth={1.5} />
            <ReferenceLine
              x={capability.mean}
              stroke="var(--accent-yellow)"
              strokeWidth={1.5}
              strokeDasharray="2 2"
              label={{ value: 'Ortalama', fill: 'var(--accent-yellow)', fontSize: 10, position: 'insideTop' }}
            />
            <ReferenceLabels place="above" labels={labelsAbove(capability)} />
          </>
        )}
      </ComposedChart>
    </ResponsiveContainer>
  );
}
