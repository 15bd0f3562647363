import type { CaliperReading } from './caliperReading';
import type { ListFigures } from './deskFigures';
import { ReadingRow } from './ReadingRow';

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

/** The readings, newest first, numbered by order of taking. */
export function ReadingList({ readings, figures, onDelete, onClear }: Props) {
  return (
    <div className="bg-[var(--bg-entry)] border border-[var(--border-card)] rounded-2xl overflow-hidden">
      <div className="flex items-center justify-between gap-2 px-4 py-2 bg-[var(--bg-sidebar)] border-b border-[var(--border-card)]">
        <div className="flex items-center gap-3 flex-wrap">
          <span className="text-xs font-bold text-[var(--text-primary)]">Muayene Masası Ölçüm Kayıtları ({figures.count} Parça)</span>
          <span className="font-mono text-[10px] text-[var(--text-secondary)]">
            Min: {figures.minMm.toFixed(3)} | Ort: {figures.meanMm.toFixed(3)} | Max: {figures.maxMm.toFixed(3)}
          </span>
        </div>
        {readings.length > 0 && (
          <button type="button" onClick={onClear} className="text-[11px] font-semibold text-[var(--accent-red)] hover:underline">
            Listeyi Temizle
          </button>
        )}
      </div>
      <div className="max-h-48 overflow-y-auto">
        {readings.length === 0 ? (
          <p className="p-6 text-center text-xs text-[var(--text-secondary)]">
            Henüz ölçüm kaydedilmedi. Yukarıdan kumpas tuşuna basınız veya simülatör butonlarını kullanınız.
          </p>
        ) : (
          <table className="w-full font-mono text-xs text-[var(--text-primary)]">
            <thead className="sticky top-0 bg-[var(--bg-card)] text-[10px] text-[var(--text-secondary)]">
              <tr>
                {headings.map(([text, align]) => (
                  <th key={text} className={`px-3 py-1.5 font-semibold ${align}`}>
                    {text}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {readings
                .map((reading, index) => ({ reading, position: index + 1 }))
                .reverse()
                .map(({ reading, position }) => (
                  <ReadingRow key={reading.id} reading={reading} position={position} onDelete={onDelete} />
                ))}
            </tbody>
          </table>
        )}
      </div>
    </div>
  );
}
