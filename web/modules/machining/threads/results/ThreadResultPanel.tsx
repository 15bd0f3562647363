import { useId } from 'react';
import { KpiCard } from '../../../../shell/ui/KpiCard';
import { RefusalNote, staleClassName } from '../../../../shell/ui/StaleFigures';
import { TileGrid } from '../../../../shell/ui/TileGrid';
import type { ThreadSeries, ThreadSpec } from '../selectedThread';
import type { Tapping } from '../tapping';
import { TappingTips } from './TappingTips';
import { feedCard, threadCards } from './threadCards';

interface Props {
  series: ThreadSeries;
  thread: ThreadSpec;
  tapping: Tapping;
  /** Why the speed on screen gives no feed: the last one stays, dimmed, with this under the row. */
  refusal: string | null;
}

/** The selected thread's heading, its four figures, the tapping tips and its major diameter. */
export function ThreadResultPanel({ series, thread, tapping, refusal }: Props) {
  const reasonId = useId();
  return (
    // The rounded card does not scroll itself: a square box inside its vertical inset does, so
    // WebKit need not clip the entering card values to a rounded shape in every frame they move.
    <section className="flex-1 min-w-0 flex flex-col py-5 bg-bg-card rounded-2xl border border-border-card shadow-hairline">
      <div className="flex-1 min-h-0 flex flex-col justify-between overflow-y-auto px-5">
        <div>
          <div className="flex items-start justify-between gap-3 pb-3 border-b border-border-card">
            <div>
              <h2 className="text-base font-bold text-text-primary">
                {thread.designation} — {thread.threadType}
              </h2>
              <p className="text-xs text-text-secondary">İmalat Matkap Çapı, Adım ve Senkronize Kılavuz Kinematiği</p>
            </div>
            <span className="shrink-0 px-3 py-1 rounded-full border border-border-card text-xs font-bold text-accent">
              {thread.threadType}
            </span>
          </div>
          <TileGrid columns={4} className="gap-3 my-4">
            {threadCards(series, thread).map((card) => (
              <KpiCard key={card.label} {...card} />
            ))}
            {/* Only the feed follows the speed; the thread's own figures stay undimmed. */}
            <div
              role="group"
              aria-describedby={refusal ? reasonId : undefined}
              className={`grid ${staleClassName(refusal)} transition-opacity`}
            >
              <KpiCard {...feedCard(tapping)} />
            </div>
          </TileGrid>
          {refusal && (
            <div className="-mt-1 mb-4">
              <RefusalNote id={reasonId} refusal={refusal} />
            </div>
          )}
          <TappingTips />
        </div>
        <div className="mt-4 pt-3 border-t border-border-card text-right font-mono text-xs text-text-secondary">
          Anma Dış Çapı: Ø{thread.nominalDiaMm.toFixed(3)} mm
        </div>
      </div>
    </section>
  );
}
