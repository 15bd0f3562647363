import { useId } from 'react';
import { efficiencyPercent } from '../results/cuttingCards';

export function EfficiencySlider({ value, onChange }: { value: number; onChange: (efficiency: number) => void }) {
  const id = useId();
  return (
    <div>
      <div className="flex items-center justify-between mb-1">
        <label htmlFor={id} className="text-[11px] font-semibold text-text-secondary">
          Tezgâh Verimi (η)
        </label>
        <span className="font-mono font-bold text-xs text-text-primary">{efficiencyPercent(value)}%</span>
      </div>
      <input
        id={id}
        type="range"
        min={0.6}
        max={0.95}
        step={0.05}
        value={value}
        onChange={(event) => onChange(Number(event.target.value))}
        className="w-full accent-accent"
      />
    </div>
  );
}
