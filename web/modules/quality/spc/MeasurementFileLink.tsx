import { useRef, type ChangeEvent } from 'react';
import { FolderIcon } from '../../../shell/icons';

/** "CSV Yükle": a file picker for .csv and .txt measurement lists. */
export function MeasurementFileLink({ onFile }: { onFile: (file: File) => void }) {
  const input = useRef<HTMLInputElement>(null);
  const choose = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    // Cleared so that choosing the same file again imports it again.
    event.target.value = '';
    if (file) onFile(file);
  };
  return (
    <>
      <button
        type="button"
        className="flex items-center gap-1 text-[10px] text-accent hover:underline cursor-pointer"
        onClick={() => input.current?.click()}
      >
        <FolderIcon className="w-3 h-3" />
        CSV Yükle
      </button>
      <input
        ref={input}
        type="file"
        accept=".csv,.txt"
        className="hidden"
        aria-label="Ölçüm dosyası"
        onChange={choose}
      />
    </>
  );
}
