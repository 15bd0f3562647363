import { useId } from 'react';
import { readLeadingNumber } from '../../../../shell/forms';
import { costFieldLabels } from '../costForm';

interface Props {
  markup: string;
  onChange: (markup: string) => void;
}

/** 5 to 100 % in steps of 5; the label shows the margin text itself ("30.0" until the slider moves). */
export function MarginSlider({ markup, onChange }: Props) {
  const id = useId();
  const value = readLeadingNumber(markup) ?? 30;
  return (
    <div>
      <div className="flex items-center justify-between mb-1">
        <label htmlFor={id} className="text-[11px] font-semibold text-text-secondary">
          {costFieldLabels.markup}
        </label>
        <span className="font-mono font-bold text-xs text-accent">%{markup}</span>
      </div>
      <input
        id={id}
        type="range"
        min={5}
        max={100}
        step={5}
        value={value}
        className="w-full accent-accent"
        // Set as a plain integer: 35, not 35.0.
        onChange={(event) => onChange(String(Number(event.target.value)))}
      />
    </div>
  );
}
