import type { PartCostResult } from '../../../../engine';
import { LeafIcon } from '../../../../shell/icons';
import { carbonFigures } from '../costPresentation';

/** Energy-based CO₂ per part and for the batch, at the grid factor the engine uses. */
export function GreenManufacturingBand({ result }: { result: PartCostResult }) {
  const { perPart, perBatch } = carbonFigures(result);
  return (
    <div className="flex items-center justify-between gap-3 border border-border-card rounded-2xl p-3 text-xs">
      <div className="flex items-center gap-3">
        <span className="w-8 h-8 shrink-0 flex items-center justify-center text-accent-green">
          <LeafIcon className="w-4 h-4" />
        </span>
        <div>
          <div className="font-bold text-accent-green">Yeşil İmalat &amp; Karbon Ayak İzi (Green Machining)</div>
          <div className="text-[11px] text-text-secondary">Elektrik Şebekesi Emisyon Faktörü: 0.44 kg CO₂e / kWh</div>
        </div>
      </div>
      <div className="font-mono text-right">
        <div className="font-bold text-accent-green">{perPart} kg CO₂e / parça</div>
        <div className="text-[10px] text-text-secondary">Parti Toplamı: {perBatch} kg CO₂e</div>
      </div>
    </div>
  );
}
