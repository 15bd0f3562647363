import { ArrowRightIcon } from '../../icons';
import type { LargeCard } from './largeCards';
import { TiltCard } from './TiltCard';

export function LargeModuleCard({ card, onOpen }: { card: LargeCard; onOpen: () => void }) {
  const Icon = card.icon;
  return (
    <TiltCard
      glowColor={card.glowColor}
      borderColor={card.borderClasses}
      onClick={onOpen}
      className="group flex flex-col bg-bg-card p-6 shadow-hairline"
    >
      <div className="flex items-center justify-between">
        <div className="flex items-center gap-2.5">
          <span
            className="flex h-9 w-9 items-center justify-center rounded-xl"
            style={{ background: card.iconTint, color: card.iconColour, boxShadow: `0 0 15px ${card.iconGlow}` }}
          >
            <Icon className="h-5 w-5" />
          </span>
          <h2 className={`text-sm font-bold text-text-primary ${card.hoverTextClasses}`}>{card.title}</h2>
        </div>
        <span
          className="rounded-full px-2.5 py-0.5 font-mono text-[11px] font-bold"
          style={{ background: card.pillTint, color: card.pillColour }}
        >
          {card.pill}
        </span>
      </div>
      <div className="mt-4 flex items-baseline gap-2 pt-1">
        <span className={`font-mono text-4xl font-black tracking-tight text-text-primary ${card.hoverTextClasses}`}>
          {card.value}
        </span>
        <span className="font-mono text-sm font-bold text-text-secondary">{card.unit}</span>
        {card.valueExtra}
      </div>
      <div className="mt-4">{card.illustration}</div>
      {/* The footer sits at the bottom, at least 16 px below the drawing. */}
      <div className="mt-auto pt-4">
        <div className="flex justify-between border-t pt-4 text-xs">
          <span className="font-medium text-text-secondary">{card.caption}</span>
          <span
            className="flex items-center gap-1 font-bold transition-transform duration-150 group-hover:translate-x-1.5"
            style={{ color: card.actionColour }}
          >
            {card.action}
            <ArrowRightIcon className="h-3.5 w-3.5" />
          </span>
        </div>
      </div>
    </TiltCard>
  );
}
