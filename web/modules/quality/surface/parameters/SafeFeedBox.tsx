import { CogIcon } from '../../../../shell/icons';
import { safeFeedAtThreeDecimals } from '../surfaceCalculation';
import { turkishCaps } from '../../../../shell/ui/turkishCaps';

/** The largest feed that keeps the target Ra, and the button that sends it to cutting data. */
export function SafeFeedBox({ maxFeed, onSend }: { maxFeed: number; onSend: () => void }) {
  return (
    <div className="p-3 rounded-xl border border-border-card bg-bg-entry space-y-2">
      <div className="text-[11px] font-semibold text-text-secondary">
        {turkishCaps('Hedef Ra İçin Güvenli İlerleme')}
      </div>
      <div className="text-base font-bold text-accent-cyan">
        f_max ≤ {safeFeedAtThreeDecimals(maxFeed).toFixed(3)} mm/dev
      </div>
      <button
        type="button"
        onClick={onSend}
        className="w-full flex items-center justify-center gap-2 py-2 rounded-lg border border-border-card text-xs font-semibold text-accent hover:border-accent transition"
      >
        <CogIcon className="w-3.5 h-3.5" />
        Bu İlerlemeyi Kesme Sekmesine Aktar
      </button>
    </div>
  );
}
