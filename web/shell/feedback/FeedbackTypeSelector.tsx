import { SegmentedChoice } from '../ui/SegmentedChoice';
import { feedbackTypes, type FeedbackType } from './feedbackForm';

interface Props {
  selected: FeedbackType;
  onSelect: (type: FeedbackType) => void;
}

const typeOptions = feedbackTypes.map((type) => ({ value: type, label: type }));

export function FeedbackTypeSelector({ selected, onSelect }: Props) {
  return (
    <SegmentedChoice
      label="Bildirim Türü"
      layout="columns"
      columns={3}
      size="small"
      options={typeOptions}
      value={selected}
      onChange={onSelect}
    />
  );
}
