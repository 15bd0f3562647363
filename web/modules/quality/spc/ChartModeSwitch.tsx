import { BarChartIcon, TrendingUpIcon } from '../../../shell/icons';
import { SegmentedChoice, type SegmentedOption } from '../../../shell/ui/SegmentedChoice';
import type { ChartMode } from './chart/SpcChartPanel';

interface Props {
  mode: ChartMode;
  onChange: (mode: ChartMode) => void;
  /** Texts without their icons: narrow enough to share a row with the action buttons. */
  textsOnly: boolean;
}

const modes = [
  { value: 'distribution', Icon: BarChartIcon, text: 'Gauss & Dağılım' },
  { value: 'trend', Icon: TrendingUpIcon, text: 'X̄-R & Aşınma' },
] as const;

const iconOptions: readonly SegmentedOption<ChartMode>[] = modes.map(({ value, Icon, text }) => ({
  value,
  label: (
    <>
      <Icon className="w-3.5 h-3.5" />
      {text}
    </>
  ),
}));
const textOptions: readonly SegmentedOption<ChartMode>[] = modes.map(({ value, text }) => ({ value, label: text }));

export function ChartModeSwitch({ mode, onChange, textsOnly }: Props) {
  return (
    <SegmentedChoice
      label="Grafik türü"
      hideLabel
      options={textsOnly ? textOptions : iconOptions}
      value={mode}
      onChange={onChange}
    />
  );
}
