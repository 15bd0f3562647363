import type { CuttingMode } from '../form/cuttingFields';

const modes: ReadonlyArray<{ mode: CuttingMode; label: string }> = [
  { mode: 'milling', label: 'Frezeleme' },
  { mode: 'turning', label: 'Tornalama' },
];

export function ModeSwitch({ mode, onChange }: { mode: CuttingMode; onChange: (mode: CuttingMode) => void }) {
  return (
    <div className="grid grid-cols-2 gap-1 p-1 rounded-xl border border-border-card bg-bg-entry">
      {modes.map((option) => {
        const active = option.mode === mode;
        return (
          <button
            key={option.mode}
            type="button"
            aria-pressed={active}
            onClick={() => onChange(option.mode)}
            className={`py-1.5 rounded-lg text-xs font-bold transition ${
              active ? 'bg-accent text-white shadow-hairline' : 'text-text-secondary hover:text-text-primary'
            }`}
          >
            {option.label}
          </button>
        );
      })}
    </div>
  );
}
