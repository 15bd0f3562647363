import { memo, type ClipboardEvent } from 'react';
import { LayersIcon } from '../../../../shell/icons';
import { exceedsEditorCapacity } from './editorCapacity';

interface Props {
  text: string;
  onChange: (text: string) => void;
  onSingleToolSample: () => void;
  onMultiToolSample: () => void;
  onClear: () => void;
}

const placeholder =
  'G-Kod programınızı buraya yapıştırın veya yukarıdaki butonlardan örnek bir CNC programı yükleyin...';

/** The text a paste would give; what the editor cannot hold is kept out of the text area, whose layout would freeze the page. */
function pastedText(event: ClipboardEvent<HTMLTextAreaElement>): string {
  const area = event.currentTarget;
  return area.value.slice(0, area.selectionStart) + event.clipboardData.getData('text/plain') + area.value.slice(area.selectionEnd);
}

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
        onPaste={(event) => {
          const next = pastedText(event);
          if (!exceedsEditorCapacity(next)) return;
          event.preventDefault();
          // The workbench refuses it with its toast; the text area never receives it.
          onChange(next);
        }}
      />
    </section>
  );
});
