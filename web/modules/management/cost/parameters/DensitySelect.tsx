import { useId } from 'react';
import { fieldClassName } from '../../../../shell/forms';
import { costFieldLabels, densityOptions } from '../costForm';

interface Props {
  density: number;
  onChange: (density: number) => void;
}

/** The five materials; a density restored from the archive that is none of them is shown as it is. */
export function DensitySelect({ density, onChange }: Props) {
  const id = useId();
  const known = densityOptions.some((option) => option.value === density);
  return (
    <div>
      <label htmlFor={id} className="block text-[11px] font-semibold mb-1 text-text-secondary">
        {costFieldLabels.density}
      </label>
      <select
        id={id}
        className={fieldClassName}
        value={String(density)}
        onChange={(event) => onChange(Number(event.target.value))}
      >
        {densityOptions.map((option) => (
          <option key={option.value} value={String(option.value)}>
            {option.label}
          </option>
        ))}
        {known ? null : <option value={String(density)}>{`${density} g/cm³`}</option>}
      </select>
    </div>
  );
}
