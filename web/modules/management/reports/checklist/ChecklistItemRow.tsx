import { CheckIcon } from '../../../../shell/icons';
import type { FaiChecklistItem } from '../faiChecklist';

interface Props {
  item: FaiChecklistItem;
  onToggle: (id: number) => void;
}

/** One check item; a click anywhere on the row flips it. */
export function ChecklistItemRow({ item, onToggle }: Props) {
  const look = item.done
    ? 'border-border-card text-text-primary'
    : 'bg-bg-entry border-border-card hover:border-accent text-text-secondary';
  return (
    <li>
      <button
        type="button"
        role="checkbox"
        aria-checked={item.done}
        onClick={() => onToggle(item.id)}
        className={`w-full flex items-center gap-3 p-3.5 rounded-xl border text-left cursor-pointer transition ${look}`}
      >
        <span
          className={`w-5 h-5 shrink-0 rounded-lg border flex items-center justify-center ${
            item.done ? 'bg-accent-green border-accent-green' : 'bg-bg-card border-border-card'
          }`}
        >
          {item.done ? <CheckIcon className="w-3.5 h-3.5 text-white" /> : null}
        </span>
        <span className={`text-xs ${item.done ? 'font-medium' : ''}`}>{item.text}</span>
      </button>
    </li>
  );
}
