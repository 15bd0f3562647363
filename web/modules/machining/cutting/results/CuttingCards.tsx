import { memo } from 'react';
import { KpiCard } from '../../../../shell/ui/KpiCard';
import type { CuttingOutcome } from '../form/cuttingCalculation';
import { cuttingCards } from './cuttingCards';

/** The six result cards, three to a row; drawn again only for a new cutting result. */
export const CuttingCards = memo(function CuttingCards({ cutting }: { cutting: CuttingOutcome }) {
  return (
    <div className="grid grid-cols-3 gap-3">
      {cuttingCards(cutting).map((card) => (
        <KpiCard key={card.label} {...card} />
      ))}
    </div>
  );
});
