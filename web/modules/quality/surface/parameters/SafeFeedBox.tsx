import { CogIcon } from '../../../../shell/icons';
import { RefusalNote, staleClassName } from '../../../../shell/ui/StaleFigures';
import { turkishCaps } from '../../../../shell/ui/turkishCaps';
import { safeFeedAtThreeDecimals } from '../surfaceCalculation';
import type { SafeFeed } from '../useSurfaceRoughness';

/**
 * The largest feed that keeps the target Ra, and the button that sends it to cutting data. A feed
 * of an earlier target is dimmed with the reason, and not sent.
 */
export function SafeFeedBox({ safeFeed, onSend }: { safeFeed: SafeFeed; onSend: (maxFeed: number) => void }) {
  const { maxFeed, refusal } = safeFeed;
  return (
    <div className="p-3 rounded-xl border border-border-card bg-bg-entry space-y-2">
      <div className="text-[11px] font-semibold text-text-secondary">
        {turkishCaps('Hedef Ra İçin Güvenli İlerleme')}
      </div>
      <div className={`text-base font-bold text-accent-cyan transition-opacity ${staleClassName(refusal)}`}>
        f_max ≤ {safeFeedAtThreeDecimals(maxFeed).toFixed(3)} mm/dev
      </div>
      {refusal && <RefusalNote refusal={refusal} />}
      <button
        type="button"
        disabled={refusal !== null}
        onClick={() => onSend(maxFeed)}
        className="w-full flex items-center justify-center gap-2 py-2 rounded-lg border border-border-card text-xs font-semibold text-accent hover:border-accent transition disabled:opacity-50 disabled:hover:border-border-card"
      >
        <CogIcon className="w-3.5 h-3.5" />
        Bu İlerlemeyi Kesme Sekmesine Aktar
      </button>
    </div>
  );
}
