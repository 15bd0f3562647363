interface Props {
  label: string;
  classes: readonly string[];
  selected: string;
  columns: string;
  onSelect: (tolerance: string) => void;
}

/** One button per tolerance class; the selected one in the accent colour. */
export function ClassButtonGrid({ label, classes, selected, columns, onSelect }: Props) {
  return (
    <div role="group" aria-label={label}>
      <div className="text-[11px] font-semibold text-text-secondary mb-1">{label}</div>
      <div className={`grid ${columns} gap-1.5`}>
        {classes.map((tolerance) => (
          <button
            key={tolerance}
            type="button"
            aria-pressed={tolerance === selected}
            onClick={() => onSelect(tolerance)}
            className={`py-1.5 rounded-lg text-xs font-bold transition ${
              tolerance === selected
                ? 'bg-accent text-white shadow-sm'
                : 'bg-bg-entry text-text-secondary hover:text-text-primary border border-border-card'
            }`}
          >
            {tolerance}
          </button>
        ))}
      </div>
    </div>
  );
}
