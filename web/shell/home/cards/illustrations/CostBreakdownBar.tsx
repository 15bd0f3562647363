import { LeafIcon } from '../../../icons';

// Fixed drawing of the cost card: the split of a unit price into material, machine and labour.

const segments = [
  { widthPercent: 42, colour: '#22d3ee', tooltip: 'Hammadde %42' },
  { widthPercent: 36, colour: '#3b82f6', tooltip: 'Tezgâh %36' },
  { widthPercent: 22, colour: '#a855f7', tooltip: 'İşçilik %22' },
];

export function CostBreakdownBar() {
  return (
    <div className="flex flex-col gap-2 rounded-2xl bg-bg-entry p-4">
      <div className="flex justify-between font-mono text-[10px] text-text-secondary">
        <span>Maliyet Dağılımı</span>
        <span className="flex items-center gap-1 font-semibold text-[#34d399]">
          <LeafIcon className="h-3 w-3" />
          0.28 kg CO₂e
        </span>
      </div>
      <div className="flex h-[14px] overflow-hidden rounded-full bg-bg-app">
        {segments.map((segment) => (
          <div
            key={segment.tooltip}
            title={segment.tooltip}
            className="h-full"
            style={{ width: `${segment.widthPercent}%`, background: segment.colour }}
          />
        ))}
      </div>
      <div className="flex justify-between pt-0.5 font-mono text-[10px] font-semibold">
        <span className="text-[#22d3ee]">Malzeme: ₺525</span>
        <span className="text-[#60a5fa]">Tezgâh: ₺450</span>
        <span className="text-[#c084fc]">İşçilik: ₺275</span>
      </div>
    </div>
  );
}
