import { SegmentedChoice } from '../../../../shell/ui/SegmentedChoice';

interface Props {
  designations: readonly string[];
  selected: string;
  onChange: (designation: string) => void;
}

export function SizeButtons({ designations, selected, onChange }: Props) {
  return (
    <SegmentedChoice
      label="Anma Ölçüsü"
      layout="catalogue"
      columns={3}
      options={designations.map((designation) => ({ value: designation, label: designation }))}
      value={selected}
      onChange={onChange}
    />
  );
}
