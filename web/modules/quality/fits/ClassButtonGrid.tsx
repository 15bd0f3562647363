import { SegmentedChoice } from '../../../shell/ui/SegmentedChoice';

interface Props {
  label: string;
  classes: readonly string[];
  selected: string;
  columns: 4 | 5;
  onSelect: (tolerance: string) => void;
}

/** One button per tolerance class; the selected one in the accent colour. */
export function ClassButtonGrid({ label, classes, selected, columns, onSelect }: Props) {
  return (
    <SegmentedChoice
      label={label}
      layout="tiles"
      columns={columns}
      options={classes.map((tolerance) => ({ value: tolerance, label: tolerance }))}
      value={selected}
      onChange={onSelect}
    />
  );
}
