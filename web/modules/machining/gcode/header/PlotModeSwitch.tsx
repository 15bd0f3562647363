import { SegmentedChoice, type SegmentedOption } from '../../../../shell/ui/SegmentedChoice';

export type PlotMode = '2d' | '3d';

interface Props {
  mode: PlotMode;
  onChange: (mode: PlotMode) => void;
}

const modes: readonly SegmentedOption<PlotMode>[] = [
  { value: '2d', label: '2D' },
  { value: '3d', label: '3D' },
];

export function PlotModeSwitch({ mode, onChange }: Props) {
  return <SegmentedChoice label="Görünüm" hideLabel layout="strip" options={modes} value={mode} onChange={onChange} />;
}
