import { forwardRef, useId, useState, type KeyboardEvent } from 'react';
import { toast } from '../../../shell/toast';
import { readCaliperEntry } from './caliperEntry';

/**
 * The keyboard-wedge box: a caliper types the reading and Enter; "Ekle" does the same, silent for
 * a text that is no reading. The box is emptied only for a reading the desk took.
 */
export const CaliperEntry = forwardRef<HTMLInputElement, { onReading: (valueMm: number) => boolean }>(
  function CaliperEntry({ onReading }, ref) {
    const id = useId();
    const [text, setText] = useState('');

    const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      const value = readCaliperEntry(event.currentTarget.value);
      if (value === null) {
        toast.error('Lütfen geçerli bir ölçüm değeri giriniz.');
        return;
      }
      if (onReading(value)) setText('');
    };

    const add = () => {
      const value = readCaliperEntry(text);
      if (value === null || !onReading(value)) return;
      setText('');
      if (ref && typeof ref === 'object') ref.current?.focus();
    };

    return (
      <div>
        <label htmlFor={id} className="block text-xs font-bold text-text-primary mb-2">
          Kumpas Girişi / Manuel Ölçüm (Enter ile Kaydet)
        </label>
        <div className="flex gap-2">
          <input
            ref={ref}
            id={id}
            type="text"
            inputMode="decimal"
            autoComplete="off"
            placeholder="Örn: 30.005"
            value={text}
            onChange={(event) => setText(event.target.value)}
            onKeyDown={onKeyDown}
            className="flex-1 min-w-0 font-mono text-sm bg-bg-card border-2 border-border-card focus:border-accent outline-none rounded-xl px-3 py-2 text-text-primary"
          />
          <button
            type="button"
            onClick={add}
            className="px-4 rounded-xl bg-accent hover:bg-accent-hover text-white text-xs font-bold"
          >
            Ekle
          </button>
        </div>
        <p className="mt-2 text-[10px] text-text-secondary">
          Kumpasınızın &apos;DATA&apos; tuşuna basıldığında ölçüm bu kutuya otomatik yazılıp Enter tetiklenir.
        </p>
      </div>
    );
  },
);
