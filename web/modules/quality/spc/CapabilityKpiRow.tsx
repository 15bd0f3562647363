import type { CapabilityResult } from '../../../engine';
import { KpiCard } from '../../../shell/ui/KpiCard';
import { TileGrid } from '../../../shell/ui/TileGrid';
import { capabilityCards } from './capabilityCards';

interface Props {
  capability: CapabilityResult;
  /** Dense tiles, three to a row where five do not fit, for a panel too short for the regular ones. */
  dense: boolean;
}

export function CapabilityKpiRow({ capability, dense }: Props) {
  return (
    // Five short figures to a row: their cards read whole at a narrower width than the default.
    // A dense card shows "30.0049 mm" whole at 6.5rem.
    <TileGrid
      columns={5}
      minTileRem={dense ? 6.5 : 7.5}
      fillLastRow={dense}
      className={dense ? 'gap-2 mt-2' : 'gap-3 mt-3'}
    >
      {capabilityCards(capability).map((card) => (
        <KpiCard key={card.label} {...card} dense={dense} />
      ))}
    </TileGrid>
  );
}
