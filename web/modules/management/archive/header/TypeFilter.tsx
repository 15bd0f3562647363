import type { ComponentType } from 'react';
import { BarChartIcon, WalletIcon, type IconProps } from '../../../../shell/icons';
import type { ArchiveTypeFilter } from '../archiveSearch';

interface Props {
  filter: ArchiveTypeFilter;
  recordCount: number;
  onChange: (filter: ArchiveTypeFilter) => void;
}

/** Segmented control; only "Tümü" carries a count, that of the whole archive. */
export function TypeFilter({ filter, recordCount, onChange }: Props) {
  const choices: [ArchiveTypeFilter, string, ComponentType<IconProps> | null][] = [
    ['ALL', `Tümü (${recordCount})`, null],
    ['SPC', 'SPC Kalite', BarChartIcon],
    ['COST', 'Maliyet & Teklif', WalletIcon],
  ];
  return (
    <div
      role="group"
      aria-label="Kayıt türü"
      className="ml-4 flex gap-0.5 p-0.5 rounded-xl bg-bg-entry border border-border-card"
    >
      {choices.map(([value, label, Icon]) => (
        <button
          key={value}
          type="button"
          aria-pressed={filter === value}
          onClick={() => onChange(value)}
          className={`flex items-center gap-1.5 px-3 py-1 rounded-lg text-xs font-semibold transition ${
            filter === value ? 'bg-accent text-white shadow-sm' : 'text-text-secondary hover:text-text-primary'
          }`}
        >
          {Icon ? <Icon className="w-3.5 h-3.5" /> : null}
          {label}
        </button>
      ))}
    </div>
  );
}
