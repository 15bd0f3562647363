import { useId } from 'react';

interface Props {
  label: string;
  value: string;
  onChange: (text: string) => void;
  labelClassName?: string;
  /** In place of the kit's field look, for fields drawn smaller inside a panel. */
  inputClassName?: string;
  /** Text fields hold any text ("29.98 mm"); the number-entry rule reads the number out of it. */
  decimal?: boolean;
  placeholder?: string;
}

export const fieldClassName =
  'w-full bg-bg-entry border border-border-card rounded-xl px-3 py-1.5 text-xs text-text-primary outline-none focus:border-accent';

export function LabelledField({ label, value, onChange, labelClassName, inputClassName, decimal = false, placeholder }: Props) {
  const id = useId();
  return (
    <div>
      <label htmlFor={id} className={`block text-[11px] font-semibold mb-1 ${labelClassName ?? 'text-text-secondary'}`}>
        {label}
      </label>
      <input
        id={id}
        type="text"
        inputMode={decimal ? 'decimal' : undefined}
        autoComplete="off"
        placeholder={placeholder}
        className={inputClassName ?? fieldClassName}
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </div>
  );
}
