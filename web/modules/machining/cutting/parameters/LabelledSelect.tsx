import { useId } from 'react';

interface Props<Value extends string> {
  label: string;
  value: Value;
  options: ReadonlyArray<{ value: Value; label: string }>;
  onChange: (value: Value) => void;
  labelClassName: string;
  selectClassName: string;
}

/** A select with its label above it, in the look of the fields around it. */
export function LabelledSelect<Value extends string>({
  label,
  value,
  options,
  onChange,
  labelClassName,
  selectClassName,
}: Props<Value>) {
  const id = useId();
  return (
    <div>
      <label htmlFor={id} className={`block font-semibold text-text-secondary mb-1 ${labelClassName}`}>
        {label}
      </label>
      <select
        id={id}
        className={selectClassName}
        value={value}
        onChange={(event) => onChange(event.target.value as Value)}
      >
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </div>
  );
}
