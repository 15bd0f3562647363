import type { CapabilityResult } from '../../../engine';
import { KpiCard } from '../../../shell/ui/KpiCard';
import { TileGrid } from '../../../shell/ui/TileGrid';
import { capabilityCards } from './capabilityCards';

export function CapabilityKpiRow({ capability }: { capability: CapabilityResult }) {
  return (
    // Five short figures to a row: their cards read whole at a narrower width than the default.
    <TileGrid columns={5} minTileRem={7.5} className="gap-3 mt-3">
      {capabilityCards(capability).map((card) => (
        <KpiCard key={card.label} {...card} />
      ))}
    </TileGrid>
  );
}
