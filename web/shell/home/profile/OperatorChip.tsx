import { EditIcon } from '../../icons';
import { pressable } from '../../ui/pressable';
import { operatorInitials, shiftLabel } from './operatorProfile';

interface OperatorChipProps {
  operator: string | undefined;
  shift: string | undefined;
  onOpen: () => void;
}

/** Who works at the station; a click opens the profile dialog. */
export function OperatorChip({ operator, shift, onOpen }: OperatorChipProps) {
  return (
    <button
      type="button"
      title="Operatör ve İstasyon Bilgilerini Düzenlemek İçin Tıklayın"
      onClick={onOpen}
      className={`group flex min-w-0 max-w-[22rem] items-center gap-[14px] rounded-2xl border border-border-card bg-bg-card px-4 py-2.5 text-left shadow-hairline transition-transform duration-200 ${pressable.chip}`}
    >
      <span
        className="relative h-8 w-8 shrink-0 rounded-xl"
        style={{ background: 'linear-gradient(to top right, var(--accent), #ff5722)' }}
      >
        <span
          data-testid="operator-initials"
          className="absolute inset-[1.5px] flex items-center justify-center rounded-[10px] bg-bg-card font-mono text-xs font-bold text-text-primary"
        >
          {operatorInitials(operator)}
        </span>
      </span>
      {/* A long name is cut with an ellipsis so the chip keeps its place; the whole name on hover. */}
      <span className="flex min-w-0 flex-col">
        <span className="truncate text-xs font-bold leading-tight text-text-primary" title={operator ?? ''}>
          {operator ?? ''}
        </span>
        <span className="font-mono text-[10px] text-text-secondary">{shiftLabel(shift)}</span>
      </span>
      <span className="ml-1 rounded-lg bg-bg-entry p-1.5 text-text-secondary group-hover:text-text-primary">
        <EditIcon className="h-3.5 w-3.5" />
      </span>
    </button>
  );
}
