import type { CaliperReading } from './caliperReading';
import type { ListFigures } from './deskFigures';
import { ReadingRow } from './ReadingRow';
import { useRowFocus } from './useRowFocus';

interface Props {
  readings: CaliperReading[];
  figures: ListFigures;
  onDelete: (id: number) => void;
  onClear: () => void;
}

const headings: [string, string][] = [
  ['#', 'text-left'],
  ['Zaman', 'text-left'],
  ['Ölçü (mm)', 'text-right'],
  ['Sapma (mm)', 'text-right'],
  ['Durum & Karar', 'text-left'],
  ['İşlem', 'text-center'],
];

/** The readings, newest first, numbered by order of taking; one Tab stop, rows by the arrow keys. */
export function ReadingList({ readings, figures, onDelete, onClear }: Props) {
  const rows = useRowFocus(readings, onDelete);
  return (
    <div className="bg-bg-entry border border-border-card rounded-2xl overflow-hidden">
      <div className="flex items-center justify-between gap-2 px-4 py-2 bg-bg-sidebar border-b border-border-card">
        <div className="flex items-center gap-3 flex-wrap">
          <span className="text-xs font-bold text-text-primary">
            Muayene Masası Ölçüm Kayıtları ({figures.count} Parça)
          </span>
          <span className="font-mono text-[10px] text-text-secondary">
            Min: {figures.minMm.toFixed(3)} | Ort: {figures.meanMm.toFixed(3)} | Max: {figures.maxMm.toFixed(3)}
          </span>
        </div>
        {readings.length > 0 && (
          <button type="button" onClick={onClear} className="text-[11px] font-semibold text-accent-red hover:underline">
            Listeyi Temizle
          </button>
        )}
      </div>
      <div className="max-h-48 overflow-y-auto">
        {readings.length === 0 ? (
          <p className="p-6 text-center text-xs text-text-secondary">
            Henüz ölçüm kaydedilmedi. Yukarıdan kumpas tuşuna basınız veya simülatör butonlarını kullanınız.
          </p>
        ) : (
          <table className="w-full font-mono text-xs text-text-primary">
            <thead className="sticky top-0 bg-bg-card text-[10px] text-text-secondary">
              <tr>
                {headings.map(([text, align]) => (
                  <th key={text} className={`px-3 py-1.5 font-semibold ${align}`}>
                    {text}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody onKeyDown={rows.onKeyDown} onFocus={rows.onFocus}>
              {readings
                .map((reading, index) => ({ reading, position: index + 1 }))
                .reverse()
                .map(({ reading, position }) => (
                  <ReadingRow
                    key={reading.id}
                    reading={reading}
                    position={position}
                    tabbable={reading.id === rows.tabbableId}
                    onDelete={rows.deleteRow}
                  />
                ))}
            </tbody>
          </table>
        )}
      </div>
    </div>
  );
}
