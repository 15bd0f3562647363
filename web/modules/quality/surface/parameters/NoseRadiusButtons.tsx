import { noseRadiiMm, type NoseRadius } from '../surfaceCalculation';

export function NoseRadiusButtons({
  radius,
  onChange,
}: {
  radius: NoseRadius;
  onChange: (radius: NoseRadius) => void;
}) {
  return (
    <div role="group" aria-labelledby="nose-radius-label">
      <div id="nose-radius-label" className="text-[11px] font-semibold text-text-secondary mb-1">
        Uç Radyüsü rε (mm)
      </div>
      <div className="grid grid-cols-5 gap-1.5">
        {noseRadiiMm.map((option) => {
          const chosen = option === radius;
          return (
            <button
              key={option}
              type="button"
              aria-pressed={chosen}
              onClick={() => onChange(option)}
              className={`py-1.5 rounded-lg text-xs font-bold transition ${
                chosen
                  ? 'bg-accent text-white shadow-hairline'
                  : 'bg-bg-entry border border-border-card text-text-secondary hover:text-text-primary'
              }`}
            >
              {String(option)}
            </button>
          );
        })}
      </div>
    </div>
  );
}
