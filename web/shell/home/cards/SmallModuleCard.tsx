import { pressable } from '../../ui/pressable';
import type { SmallCard } from './smallCards';

export function SmallModuleCard({
  card,
  archiveCount,
  onOpen,
}: {
  card: SmallCard;
  archiveCount: number;
  onOpen: () => void;
}) {
  const Icon = card.icon;
  return (
    <button
      type="button"
      onClick={onOpen}
      className={`group flex cursor-pointer flex-col gap-2 rounded-2xl border border-border-card bg-bg-card p-[14px] text-left shadow-hairline transition duration-150 ${pressable.card} ${card.hoverClasses}`}
    >
      <span className="flex w-full items-center justify-between">
        <span
          className="flex h-7 w-7 items-center justify-center rounded-lg"
          style={{ background: card.tint, color: card.colour }}
        >
          <Icon className="h-4 w-4" />
        </span>
        <span
          className="rounded px-1.5 py-0.5 font-mono text-[10px] font-bold"
          style={{ background: card.tint, color: card.colour }}
        >
          {card.tag(archiveCount)}
        </span>
      </span>
      <span className={`text-xs font-bold text-text-primary ${card.hoverTitleClass}`}>{card.title}</span>
    </button>
  );
}
