import { threadSeriesOptions, type ThreadSeries } from '../selectedThread';

export function SeriesButtons({
  series,
  onChange,
}: {
  series: ThreadSeries;
  onChange: (series: ThreadSeries) => void;
}) {
  return (
    <div role="group" aria-labelledby="thread-series-label">
      <div id="thread-series-label" className="text-[11px] font-semibold text-text-secondary mb-1">
        Diş Standart Serisi
      </div>
      <div className="grid grid-cols-3 gap-1 p-1 rounded-xl border border-border-card bg-bg-entry">
        {threadSeriesOptions.map((option) => {
          const active = option.series === series;
          return (
            <button
              key={option.series}
              type="button"
              aria-pressed={active}
              onClick={() => onChange(option.series)}
              className={`py-1.5 rounded-lg text-xs font-bold text-center transition ${
                active ? 'bg-accent text-white shadow-hairline' : 'text-text-secondary hover:text-text-primary'
              }`}
            >
              {option.label}
            </button>
          );
        })}
      </div>
    </div>
  );
}
