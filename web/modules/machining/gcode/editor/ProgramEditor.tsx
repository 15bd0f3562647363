import { memo } from 'react';
import { LayersIcon } from '../../../../shell/icons';

interface Props {
  text: string;
  onChange: (text: string) => void;
  onSingleToolSample: () => void;
  onMultiToolSample: () => void;
  onClear: () => void;
}

const placeholder =
  'G-Kod programınızı buraya yapıştırın veya yukarıdaki butonlardan örnek bir CNC programı yükleyin...';

/** "G-Kod Programı" with the sample links and the monospaced editor. */
export const ProgramEditor = memo(function ProgramEditor({
  text,
  onChange,
  onSingleToolSample,
  onMultiToolSample,
  onClear,
}: Props) {
  return (
    <section>
      <div className="flex items-center justify-between mb-1.5 text-[11px]">
        <label htmlFor="gcode-program" className="font-semibold text-text-secondary">
          G-Kod Programı
        </label>
        <span className="flex items-center gap-1.5">
          <button
            type="button"
            className="font-semibold text-accent hover:underline"
            title="Tek takımlı frezeleme programı ve sınırları yükle"
            onClick={onSingleToolSample}
          >
            T01 Örnek
          </button>
          <span className="text-text-secondary">|</span>
          <button
            type="button"
            className="flex items-center gap-1 font-bold text-accent-cyan hover:underline"
            title="T01 Kaba, T02 Finiş, T03 Pah içeren çoklu takım programı ve sınırları yükle"
            onClick={onMultiToolSample}
          >
            <LayersIcon className="w-3 h-3" />
            T01-T03 Çoklu Takım
          </button>
          {text !== '' && (
            <>
              <span className="text-text-secondary">|</span>
              <button
                type="button"
                className="font-semibold text-accent-red hover:underline"
                title="G-Kod ve sınırları temizle"
                onClick={onClear}
              >
                Temizle
              </button>
            </>
          )}
        </span>
      </div>
      <textarea
        id="gcode-program"
        rows={8}
        spellCheck={false}
        className="w-full resize-none font-mono text-xs bg-bg-entry border border-border-card rounded-xl p-3 text-text-primary outline-none focus:border-accent"
        placeholder={placeholder}
        value={text}
        onChange={(event) => onChange(event.target.value)}
      />
    </section>
  );
});
