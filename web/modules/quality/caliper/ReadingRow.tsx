import { memo } from 'react';
import { TrashIcon } from '../../../shell/icons';
import type { CaliperReading } from './caliperReading';
import { deviationColor, signedMm, statusColor } from './displayColors';

interface Props {
  reading: CaliperReading;
  position: number;
  /** The list's one Tab stop. */
  tabbable: boolean;
  onDelete: (id: number) => void;
}

/** One row; memoised so a new reading renders one row, not the whole list. */
export const ReadingRow = memo(function ReadingRow({ reading, position, tabbable, onDelete }: Props) {
  return (
    <tr className="border-t border-border-card">
      <td className="px-3 py-1.5">{position}</td>
      <td className="px-3 py-1.5">{reading.timestamp}</td>
      <td className="px-3 py-1.5 text-right font-bold">{reading.value.toFixed(3)}</td>
      <td
        className="px-3 py-1.5 text-right"
        style={{ color: deviationColor(reading.deviation, 'var(--text-secondary)') }}
      >
        {signedMm(reading.deviation)}
      </td>
      <td className="px-3 py-1.5 text-[10px] font-bold" style={{ color: statusColor[reading.status] }}>
        {reading.reason}
      </td>
      <td className="px-3 py-1.5 text-center">
        <button
          type="button"
          title="Kaydı sil"
          aria-label="Kaydı sil"
          tabIndex={tabbable ? 0 : -1}
          data-reading-id={reading.id}
          onClick={() => onDelete(reading.id)}
          className="text-text-secondary hover:text-accent-red"
        >
          <TrashIcon className="w-3.5 h-3.5" />
        </button>
      </td>
    </tr>
  );
});
