import { BarChartIcon, TrendingUpIcon } from '../../../shell/icons';
import { SegmentedChoice, type SegmentedOption } from '../../../shell/ui/SegmentedChoice';
import type { ChartMode } from './chart/SpcChartPanel';

interface Props {
  mode: ChartMode;
  onChange: (mode: ChartMode) => void;
}

const modes: readonly SegmentedOption<ChartMode>[] = [
  {
    value: 'distribution',
    label: (
      <>
        <BarChartIcon className="w-3.5 h-3.5" />
        Gauss &amp; Dağılım
      </>
    ),
  },
  {
    value: 'trend',
    label: (
      <>
        <TrendingUpIcon className="w-3.5 h-3.5" />
        X̄-R &amp; Aşınma
      </>
    ),
  },
];

export function ChartModeSwitch({ mode, onChange }: Props) {
  return <SegmentedChoice label="Grafik türü" hideLabel options={modes} value={mode} onChange={onChange} />;
}
