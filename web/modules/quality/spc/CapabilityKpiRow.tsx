import type { CapabilityResult } from '../../../engine';
import { KpiCard } from '../../../shell/ui/KpiCard';
import { capabilityCards } from './capabilityCards';

export function CapabilityKpiRow({ capability }: { capability: CapabilityResult }) {
  return (
    <div className="grid grid-cols-5 gap-3 mt-3">
      {capabilityCards(capability).map((card) => (
        <KpiCard key={card.label} {...card} />
      ))}
    </div>
  );
}
