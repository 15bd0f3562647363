// Fixed drawing of the SPC card: a centred bell of seven bars around the target size.

const bars = [
  { heightPercent: 20, colour: 'rgba(148, 163, 184, 0.28)' },
  { heightPercent: 42, colour: 'rgba(148, 163, 184, 0.4)' },
  { heightPercent: 70, colour: 'rgba(148, 163, 184, 0.55)' },
  { heightPercent: 96, colour: '#10b981', glow: '0 0 18px rgba(16,185,129,0.7)' },
  { heightPercent: 70, colour: 'rgba(148, 163, 184, 0.55)' },
  { heightPercent: 42, colour: 'rgba(148, 163, 184, 0.4)' },
  { heightPercent: 20, colour: 'rgba(148, 163, 184, 0.28)' },
];

export function CapabilityBars() {
  return (
    <div className="flex flex-col gap-2 rounded-2xl bg-bg-entry p-4">
      <span className="self-center rounded bg-[#10b9811a] px-2 py-0.5 font-mono text-[11px] font-bold text-[#34d399]">
        Ø30.000 Hedef
      </span>
      <div className="flex h-16 items-end gap-2 px-2 pt-1">
        {bars.map((bar, index) => (
          <div
            key={index}
            className="flex-1 rounded-t"
            style={{ height: `${bar.heightPercent}%`, background: bar.colour, boxShadow: bar.glow }}
          />
        ))}
      </div>
    </div>
  );
}
