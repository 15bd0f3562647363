import { memo } from 'react';
import { LayersIcon } from '../../../../shell/icons';
import { toast } from '../../../../shell/toast';
import { PlainTextEditor, type PlainTextEditorLook } from '../../../../shell/ui/textEditor/PlainTextEditor';
import { exceedsEditorCapacity, programTooLongToast } from './editorCapacity';
import type { ProgramDocument } from './programDocument';

interface Props {
  programDoc: ProgramDocument;
  onChange: (doc: ProgramDocument, pasted: boolean) => void;
  onSingleToolSample: () => void;
  onMultiToolSample: () => void;
  onClear: () => void;
}

const placeholder =
  'G-Kod programınızı buraya yapıştırın veya yukarıdaki butonlardan örnek bir CNC programı yükleyin...';

// Program lines never wrap (a long line scrolls); 0.75rem padding as the other fields of the view.
const programLook: PlainTextEditorLook = {
  padding: '0.75rem',
  placeholderColor: 'var(--text-secondary)',
  wrapLines: false,
};

const refuse = () => toast.error(programTooLongToast);

/** "G-Kod Programı" with the sample links and the monospaced editor. */
export const ProgramEditor = memo(function ProgramEditor({
  programDoc,
  onChange,
  onSingleToolSample,
  onMultiToolSample,
  onClear,
}: Props) {
  return (
    <section>
      {/* Every text of the row stays on one line; only if the card is too narrow for them all
          do the links move under the label as a group. */}
      <div className="flex flex-wrap items-center justify-between gap-x-2 gap-y-1 mb-1.5 text-[11px] whitespace-nowrap">
        <span id="gcode-program-label" className="font-semibold text-text-secondary">
          G-Kod Programı
        </span>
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
          {programDoc.length > 0 && (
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
      <PlainTextEditor
        id="gcode-program"
        labelId="gcode-program-label"
        rows={8}
        look={programLook}
        placeholder={placeholder}
        value={programDoc}
        onChange={onChange}
        refusesSize={exceedsEditorCapacity}
        onRefused={refuse}
      />
    </section>
  );
});
