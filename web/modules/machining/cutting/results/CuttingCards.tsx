import { memo } from 'react';
import { KpiCard } from '../../../../shell/ui/KpiCard';
import { TileGrid } from '../../../../shell/ui/TileGrid';
import type { CuttingOutcome } from '../form/cuttingCalculation';
import { cuttingCards } from './cuttingCards';

/** The six result cards, three to a row where they fit; drawn again only for a new cutting result. */
export const CuttingCards = memo(function CuttingCards({ cutting }: { cutting: CuttingOutcome }) {
  return (
    <TileGrid columns={3} className="gap-3">
      {cuttingCards(cutting).map((card) => (
        <KpiCard key={card.label} {...card} />
      ))}
    </TileGrid>
  );
});
