import { memo } from 'react';
import { fieldClassNames } from '../../../../shell/forms';
import { anyLimitTyped, defaultStrokeLimits, type Axis, type LimitTexts } from './strokeLimits';

interface Props {
  texts: LimitTexts;
  onChange: (axis: Axis, end: 'min' | 'max', text: string) => void;
  onReset: () => void;
}

const axes: Axis[] = ['x', 'y', 'z'];

/** The machine's stroke range per axis, min above max; an empty field means the default. */
export const LimitFields = memo(function LimitFields({ texts, onChange, onReset }: Props) {
  return (
    <section>
      <div className="flex items-center justify-between mb-1.5">
        <span className="text-[11px] font-semibold text-text-secondary">Tezgâh Eksen Sınırları [Min / Max mm]</span>
        {anyLimitTyped(texts) && (
          <button type="button" className="text-[11px] font-semibold text-accent-red hover:underline" onClick={onReset}>
            Sıfırla
          </button>
        )}
      </div>
      <div className="grid grid-cols-3 gap-2">
        {axes.map((axis) => {
          const label = `${axis.toUpperCase()} (mm)`;
          return (
            <div key={axis} className="flex flex-col gap-1">
              <span className="text-[10px] font-semibold text-text-secondary text-center">{label}</span>
              {(['min', 'max'] as const).map((end) => (
                <input
                  key={end}
                  type="text"
                  inputMode="decimal"
                  autoComplete="off"
                  aria-label={`${axis.toUpperCase()} ${end}`}
                  placeholder={String(defaultStrokeLimits[axis][end === 'min' ? 0 : 1])}
                  className={fieldClassNames.compact}
                  value={texts[axis][end]}
                  onChange={(event) => onChange(axis, end, event.target.value)}
                />
              ))}
            </div>
          );
        })}
      </div>
    </section>
  );
});
