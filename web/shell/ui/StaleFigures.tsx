import { useId, type ReactNode } from 'react';
import { AlertCircleIcon } from '../icons';

interface Props {
  /** Why the input on screen gives no figures; null while the figures belong to it. */
  refusal: string | null;
  /** Layout of the figures' box (grid, column, gap). */
  className?: string;
  children: ReactNode;
}

/** Dims figures that stay on show for an earlier input. */
export const staleClassName = (refusal: string | null) => (refusal ? 'opacity-40' : '');

/** The reason under figures of an earlier input. */
export function RefusalNote({ id, refusal }: { id?: string; refusal: string }) {
  return (
    <p id={id} role="status" className="flex items-center gap-1.5 text-xs font-semibold text-accent-yellow">
      <AlertCircleIcon className="w-3.5 h-3.5 shrink-0" />
      {refusal}
    </p>
  );
}

/**
 * A calculator keeps its last figures when the input is refused. While it does, they are dimmed
 * with the reason under them, so they are not read as the figures of what the form now holds.
 */
export function StaleFigures({ refusal, className = '', children }: Props) {
  const reasonId = useId();
  return (
    <>
      <div
        role="group"
        aria-describedby={refusal ? reasonId : undefined}
        className={`${className} ${staleClassName(refusal)} transition-opacity`}
      >
        {children}
      </div>
      {refusal && <RefusalNote id={reasonId} refusal={refusal} />}
    </>
  );
}
