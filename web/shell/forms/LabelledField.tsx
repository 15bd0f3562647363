import { type Ref, useId } from 'react';

/** Where a field sits: a view's form panel or a dialog, whose fields are a little roomier. */
export type FieldLook = 'form' | 'dialog';

// Colours, border and focus of every entry field; each look adds its size.
const fieldColours = 'w-full bg-bg-entry border border-border-card text-text-primary outline-none focus:border-accent';

export const fieldClassNames: Record<FieldLook | 'compact', string> = {
  form: `${fieldColours} rounded-xl px-3 py-1.5 text-xs`,
  dialog: `${fieldColours} rounded-xl px-[14px] py-2 text-xs`,
  /** A short number in a grid of them, centred (the stroke limits). */
  compact: `${fieldColours} rounded-lg px-2 py-1 text-xs text-center`,
};

export const fieldLabelClassNames: Record<FieldLook, string> = {
  form: 'block text-[11px] font-semibold mb-1',
  dialog: 'block text-xs font-medium mb-1',
};

export const fieldClassName = fieldClassNames.form;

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
  look?: FieldLook;
  /** Codes (a machine code, a program) show in the monospace font. */
  mono?: boolean;
  /** For a dialog that puts the focus in this field when it opens. */
  inputRef?: Ref<HTMLInputElement>;
}

export function LabelledField({
  label,
  value,
  onChange,
  labelClassName,
  inputClassName,
  decimal = false,
  placeholder,
  look = 'form',
  mono = false,
  inputRef,
}: Props) {
  const id = useId();
  return (
    <div>
      <label htmlFor={id} className={`${fieldLabelClassNames[look]} ${labelClassName ?? 'text-text-secondary'}`}>
        {label}
      </label>
      <input
        ref={inputRef}
        id={id}
        type="text"
        inputMode={decimal ? 'decimal' : undefined}
        autoComplete="off"
        placeholder={placeholder}
        className={inputClassName ?? (mono ? `${fieldClassNames[look]} font-mono` : fieldClassNames[look])}
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </div>
  );
}
