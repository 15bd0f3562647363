import { MessageIcon } from '../icons';
import { feedbackLabel } from './moduleRegistry';

// The collapsed tooltip differs from the label on purpose.
const collapsedHint = 'İstek & Hata Bildirimi';

interface FeedbackButtonProps {
  active: boolean;
  expanded: boolean;
  onClick: () => void;
}

export function FeedbackButton({ active, expanded, onClick }: FeedbackButtonProps) {
  const look = active
    ? 'font-semibold text-accent'
    : 'font-medium text-text-secondary hover:bg-bg-entry hover:text-text-primary';
  return (
    <button
      type="button"
      title={expanded ? undefined : collapsedHint}
      aria-label={expanded ? undefined : collapsedHint}
      aria-current={active ? 'page' : undefined}
      onClick={onClick}
      className={`flex w-full items-center gap-[14px] rounded-xl px-[14px] py-2 text-xs transition-all duration-200 ${look} ${expanded ? '' : 'justify-center'}`}
    >
      <MessageIcon className="h-4 w-4 shrink-0" />
      {expanded && <span className="truncate">{feedbackLabel}</span>}
    </button>
  );
}
