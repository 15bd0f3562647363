import { useMemo } from 'react';
import { CartesianGrid, Line, LineChart, ReferenceLine, ResponsiveContainer, Tooltip, XAxis, YAxis } from 'recharts';
import {
  controlChartPoints,
  type CapabilityResult,
  type ControlChartPoint,
  type ControlChartResult,
} from '../../../../engine';
import { axisLine, axisTick, chartMargin, gridProps } from './chartStyle';
import { ReferenceLabels, type ReferenceLabel } from './ReferenceLabels';
import { trendAxis } from './trendAxis';
import { thinTrendPoints } from './thinTrendPoints';
import { TrendDot } from './TrendDot';
import { TrendTooltip } from './TrendTooltip';

interface Props {
  /** None before the first analysis: empty axes. */
  chart: ControlChartResult | null;
  capability: CapabilityResult | null;
}

// The labels right of the lines ("+3σ UCL" at 9 px is about 40 px wide) need more room than the
// common 20 px right margin, which would cut them to "+3σ" and "CL".
const trendMargin = { ...chartMargin, right: 52 };

// Columns of the thinned line: about one per pixel of a wide chart.
const thinnedColumns = 1000;

const specLine = { stroke: 'var(--accent-red)', strokeWidth: 1.8, strokeDasharray: '4 4' };
const controlLine = { stroke: 'var(--accent-yellow)', strokeWidth: 1.2, strokeDasharray: '2 2' };

// The centre line lies 3σ from each control limit, which a wide tolerance band squeezes into a
// few pixels: the labels right of the plot are set apart together.
function labelsRight(capability: CapabilityResult | null, first: ControlChartPoint | undefined): ReferenceLabel[] {
  const labels: ReferenceLabel[] = [];
  if (capability) labels.push({ value: capability.mean, text: 'CL (X̄)', color: 'var(--accent-green)', fontSize: 10 });
  if (first) {
    labels.push(
      { value: first.ucl, text: '+3σ UCL', color: 'var(--accent-yellow)', fontSize: 9 },
      { value: first.lcl, text: '-3σ LCL', color: 'var(--accent-yellow)', fontSize: 9 },
    );
  }
  return labels;
}

/** Individuals chart of the values by part number with tolerance-limit and ±3σ control lines. */
export function SpcTrendChart({ chart, capability }: Props) {
  const drawn = useMemo(() => (chart ? thinTrendPoints(controlChartPoints(chart), thinnedColumns) : []), [chart]);
  // The control limits are the same on every point.
  const first = drawn[0];
  const axis = useMemo(() => trendAxis(drawn, capability), [drawn, capability]);
  return (
    <ResponsiveContainer width="100%" height="100%">
      <LineChart data={drawn} margin={trendMargin}>
        <CartesianGrid {...gridProps} />
        <XAxis
          dataKey="index"
          type="number"
          domain={['dataMin', 'dataMax']}
          allowDecimals={false}
          tick={axisTick}
          axisLine={axisLine}
          tickLine={axisLine}
          label={{
            value: 'Parça No (#)',
            position: 'insideBottom',
            offset: -12,
            fill: 'var(--text-secondary)',
            fontSize: 10,
          }}
        />
        <YAxis
          domain={axis?.domain ?? ['auto', 'auto']}
          ticks={axis?.ticks}
          interval={0}
          tickFormatter={(y: number) => y.toFixed(axis?.decimals ?? 3)}
          tick={axisTick}
          axisLine={axisLine}
          tickLine={axisLine}
        />
        <Tooltip content={<TrendTooltip />} />
        {capability && (
          <>
            <ReferenceLine
              y={capability.usl}
              {...specLine}
              label={{ value: 'USL', position: 'top', fill: 'var(--accent-red)', fontSize: 10 }}
            />
            <ReferenceLine
              y={capability.lsl}
              {...specLine}
              label={{ value: 'LSL', position: 'bottom', fill: 'var(--accent-red)', fontSize: 10 }}
            />
            <ReferenceLine y={capability.mean} stroke="var(--accent-green)" strokeWidth={1.5} />
          </>
        )}
        {first && (
          <>
            <ReferenceLine y={first.ucl} {...controlLine} />
            <ReferenceLine y={first.lcl} {...controlLine} />
          </>
        )}
        <Line
          type="monotone"
          dataKey="value"
          stroke="var(--accent-cyan)"
          strokeWidth={2}
          dot={<TrendDot />}
          activeDot={false}
          isAnimationActive={false}
        />
        <ReferenceLabels place="right" labels={labelsRight(capability, first)} />
      </LineChart>
    </ResponsiveContainer>
  );
}
