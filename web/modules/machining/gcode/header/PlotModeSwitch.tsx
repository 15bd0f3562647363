export type PlotMode = '2d' | '3d';

interface Props {
  mode: PlotMode;
  onChange: (mode: PlotMode) => void;
}

const modes: Array<[PlotMode, string]> = [
  ['2d', '2D'],
  ['3d', '3D'],
];

export function PlotModeSwitch({ mode, onChange }: Props) {
  return (
    <div className="flex rounded-lg border border-border-card overflow-hidden" role="group" aria-label="Görünüm">
      {modes.map(([value, label]) => (
        <button
          key={value}
          type="button"
          aria-pressed={mode === value}
          className={`px-3 py-1 text-xs font-bold ${mode === value ? 'bg-accent text-white' : 'text-text-secondary hover:text-text-primary'}`}
          onClick={() => onChange(value)}
        >
          {label}
        </button>
      ))}
    </div>
  );
}
