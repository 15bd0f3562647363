import { forwardRef, memo, type ForwardedRef } from 'react';
import type { CapabilityResult, ControlChartResult } from '../../../../engine';
import type { HistogramPoint } from '../histogram';
import { SpcDistributionChart } from './SpcDistributionChart';
import { SpcTrendChart } from './SpcTrendChart';
import { TrendFooter } from './TrendFooter';

export type ChartMode = 'distribution' | 'trend';

interface Props {
  mode: ChartMode;
  capability: CapabilityResult | null;
  histogram: HistogramPoint[];
  controlChart: ControlChartResult | null;
}

// The box takes no fixed minimum of its own: its content sets it, so a footer wrapped to several
// lines in a narrow window stays inside the box, on screen and in the captures of it. The
// distribution chart's 194 px are the box's 220 px less its padding and border.
function ChartBox({ mode, capability, histogram, controlChart }: Props, ref: ForwardedRef<HTMLDivElement>) {
  return (
    <div ref={ref} className="flex-1 flex flex-col bg-bg-entry border border-border-card rounded-2xl p-3">
      {mode === 'distribution' ? (
        <div className="flex-1 min-h-[194px]">
          <SpcDistributionChart points={histogram} capability={capability} />
        </div>
      ) : (
        <>
          <div className="flex-1 min-h-[170px]">
            <SpcTrendChart chart={controlChart} capability={capability} />
          </div>
          {controlChart && <TrendFooter chart={controlChart} />}
        </>
      )}
    </div>
  );
}

/**
 * The chart box; its element is what the PNG export and the certificate capture. Memoised: typing
 * in the form must not redraw a chart of thousands of points.
 */
export const SpcChartPanel = memo(forwardRef(ChartBox));
