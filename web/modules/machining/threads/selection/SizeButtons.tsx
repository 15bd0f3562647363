interface Props {
  designations: readonly string[];
  selected: string;
  onChange: (designation: string) => void;
}

export function SizeButtons({ designations, selected, onChange }: Props) {
  return (
    <div role="group" aria-labelledby="thread-size-label">
      <div id="thread-size-label" className="text-[11px] font-semibold text-text-secondary mb-1">
        Anma Ölçüsü
      </div>
      <div className="grid grid-cols-3 gap-1.5 p-1.5 max-h-48 overflow-y-auto rounded-xl border border-border-card bg-bg-entry">
        {designations.map((designation) => {
          const chosen = designation === selected;
          return (
            <button
              key={designation}
              type="button"
              aria-pressed={chosen}
              onClick={() => onChange(designation)}
              className={`py-1.5 px-1 rounded-lg text-xs font-bold truncate transition ${
                chosen
                  ? 'bg-accent text-white shadow-hairline'
                  : 'text-text-secondary hover:text-text-primary hover:bg-bg-card'
              }`}
            >
              {designation}
            </button>
          );
        })}
      </div>
    </div>
  );
}
