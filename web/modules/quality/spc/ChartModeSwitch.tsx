import type { ReactNode } from 'react';
import { BarChartIcon, TrendingUpIcon } from '../../../shell/icons';
import type { ChartMode } from './chart/SpcChartPanel';

interface Props {
  mode: ChartMode;
  onChange: (mode: ChartMode) => void;
}

function ModeButton({ selected, onClick, children }: { selected: boolean; onClick: () => void; children: ReactNode }) {
  return (
    <button
      type="button"
      aria-pressed={selected}
      onClick={onClick}
      className={`flex items-center gap-1.5 px-3 py-1 rounded-lg text-xs font-semibold transition ${
        selected ? 'bg-accent text-white shadow-sm' : 'text-text-secondary hover:text-text-primary'
      }`}
    >
      {children}
    </button>
  );
}

export function ChartModeSwitch({ mode, onChange }: Props) {
  return (
    <div className="flex bg-bg-entry border border-border-card rounded-xl p-0.5">
      <ModeButton selected={mode === 'distribution'} onClick={() => onChange('distribution')}>
        <BarChartIcon className="w-3.5 h-3.5" />
        Gauss &amp; Dağılım
      </ModeButton>
      <ModeButton selected={mode === 'trend'} onClick={() => onChange('trend')}>
        <TrendingUpIcon className="w-3.5 h-3.5" />
        X̄-R &amp; Aşınma
      </ModeButton>
    </div>
  );
}
