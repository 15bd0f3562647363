import { feedbackTypes, type FeedbackType } from './feedbackForm';

interface Props {
  selected: FeedbackType;
  onSelect: (type: FeedbackType) => void;
}

export function FeedbackTypeSelector({ selected, onSelect }: Props) {
  return (
    <div role="group" aria-label="Bildirim Türü" className="grid grid-cols-3 gap-1 rounded-xl border bg-bg-entry p-1">
      {feedbackTypes.map((type) => {
        const look =
          type === selected ? 'bg-accent text-white shadow-sm' : 'text-text-secondary hover:text-text-primary';
        return (
          <button
            key={type}
            type="button"
            aria-pressed={type === selected}
            onClick={() => onSelect(type)}
            className={`truncate rounded-lg px-1.5 py-1 text-[11px] font-bold ${look}`}
          >
            {type}
          </button>
        );
      })}
    </div>
  );
}
