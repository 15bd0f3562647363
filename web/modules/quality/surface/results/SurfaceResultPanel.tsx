import { forwardRef } from 'react';
import type { SurfaceOutcome } from '../surfaceCalculation';
import { KpiCard } from '../../../../shell/ui/KpiCard';
import { StaleFigures } from '../../../../shell/ui/StaleFigures';
import { TileGrid } from '../../../../shell/ui/TileGrid';
import { DownloadIcon } from '../../../../shell/icons';
import { SurfaceProfileChart } from '../profile/SurfaceProfileChart';
import { surfaceCards } from './surfaceCards';

interface Props {
  outcome: SurfaceOutcome | null;
  /** Why the inputs on screen give no outcome; the last one stays on show, dimmed. */
  refusal: string | null;
  onPng: () => void;
}

const noPoints: SurfaceOutcome['profile'] = [];

/** Header with the PNG button, the profile chart box (the exported element) and the three cards. */
export const SurfaceResultPanel = forwardRef<HTMLDivElement, Props>(function SurfaceResultPanel(
  { outcome, refusal, onPng },
  chartRef,
) {
  const result = outcome?.result ?? null;
  return (
    // The rounded card clips nothing itself: a square box inside its vertical inset does, so WebKit
    // need not clip the entering card values to a rounded shape in every frame they move. That box
    // scrolls only when a low window leaves the wrapped cards no room under the chart's minimum.
    <section className="flex-1 min-w-0 flex flex-col py-4 bg-bg-card rounded-2xl border border-border-card shadow-hairline">
      <div className="flex-1 min-h-0 flex flex-col overflow-y-auto px-4">
        <div className="flex items-start justify-between gap-3">
          <div>
            <h2 className="text-sm font-bold text-text-primary">Teorik Takım İzi Dalga Profili (Scallop Height)</h2>
            <p className="text-xs text-text-secondary">
              Uç radyüsünün iş parçası üzerinde bıraktığı geometrik mikro tepe ve vadiler
            </p>
          </div>
          <button
            type="button"
            title="Profili PNG Olarak İndir"
            onClick={onPng}
            className="shrink-0 flex items-center gap-1.5 px-3 py-1.5 rounded-xl border border-border-card bg-bg-entry hover:border-accent text-xs font-semibold text-text-primary active:scale-95 transition"
          >
            <DownloadIcon className="w-3.5 h-3.5 text-accent" />
            PNG İndir
          </button>
        </div>
        <StaleFigures refusal={refusal} className="flex-1 min-h-0 flex flex-col">
          <div
            ref={chartRef}
            className="flex-1 min-h-[220px] my-3 p-3 rounded-2xl border border-border-card bg-bg-entry"
          >
            <SurfaceProfileChart
              profile={outcome?.profile ?? noPoints}
              raUm={result?.raUm ?? null}
              rthUm={result?.rthUm ?? null}
            />
          </div>
          {result && (
            // The class note ("Standart Hassas Talaşlı İmalat") needs a wider card than the default.
            <TileGrid columns={3} minTileRem={10.75} className="gap-3">
              {surfaceCards(result).map((card) => (
                <KpiCard key={card.label} {...card} />
              ))}
            </TileGrid>
          )}
        </StaleFigures>
      </div>
    </section>
  );
});
