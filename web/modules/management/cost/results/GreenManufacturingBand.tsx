import type { PartCostResult } from '../../../../engine';
import { LeafIcon } from '../../../../shell/icons';
import { carbonFigures } from '../costPresentation';

/** Energy-based CO₂ per part and for the batch, at the grid factor the engine uses. */
export function GreenManufacturingBand({ result }: { result: PartCostResult }) {
  const { perPart, perBatch } = carbonFigures(result);
  return (
    // A figure keeps its unit on its line; where the title and the figures do not fit side by
    // side, the figures drop under the title.
    <div className="flex flex-wrap items-center justify-between gap-3 border border-border-card rounded-2xl p-3 text-xs">
      <div className="flex flex-[1_1_16rem] items-center gap-3 min-w-0">
        <span className="w-8 h-8 shrink-0 flex items-center justify-center text-accent-green">
          <LeafIcon className="w-4 h-4" />
        </span>
        <div>
          <div className="font-bold text-accent-green">Yeşil İmalat &amp; Karbon Ayak İzi (Green Machining)</div>
          <div className="text-[11px] text-text-secondary">
            Elektrik Şebekesi Emisyon Faktörü: <span className="whitespace-nowrap">0.44 kg CO₂e / kWh</span>
          </div>
        </div>
      </div>
      <div className="ml-auto font-mono text-right whitespace-nowrap">
        <div className="font-bold text-accent-green">{perPart} kg CO₂e / parça</div>
        <div className="text-[10px] text-text-secondary">Parti Toplamı: {perBatch} kg CO₂e</div>
      </div>
    </div>
  );
}
