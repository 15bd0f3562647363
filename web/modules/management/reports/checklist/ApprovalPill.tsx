import { CheckIcon, CloseIcon } from '../../../../shell/icons';
import type { FaiCounts } from '../faiChecklist';

export function ApprovalPill({ counts }: { counts: FaiCounts }) {
  const { done, total, approved } = counts;
  return (
    <span
      className={`flex items-center gap-1.5 whitespace-nowrap rounded-full px-3 py-1 text-xs font-bold border border-border-card ${
        approved ? 'text-accent-green' : 'text-accent-red'
      }`}
    >
      {approved ? <CheckIcon className="w-3.5 h-3.5" /> : <CloseIcon className="w-3.5 h-3.5" />}
      {approved ? `Seri Üretim Onaylandı (${done}/${total})` : `Onay Bekleniyor (${done}/${total})`}
    </span>
  );
}
