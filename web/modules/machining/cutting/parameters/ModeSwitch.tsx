import { SegmentedChoice, type SegmentedOption } from '../../../../shell/ui/SegmentedChoice';
import type { CuttingMode } from '../form/cuttingFields';

const modes: readonly SegmentedOption<CuttingMode>[] = [
  { value: 'milling', label: 'Frezeleme' },
  { value: 'turning', label: 'Tornalama' },
];

export function ModeSwitch({ mode, onChange }: { mode: CuttingMode; onChange: (mode: CuttingMode) => void }) {
  return (
    <SegmentedChoice
      label="İşleme türü"
      hideLabel
      layout="columns"
      columns={2}
      options={modes}
      value={mode}
      onChange={onChange}
    />
  );
}
