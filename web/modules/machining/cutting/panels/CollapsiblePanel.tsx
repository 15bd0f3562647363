import { useId, useState, type ReactNode } from 'react';
import { RefusalNote, staleClassName } from '../../../../shell/ui/StaleFigures';

interface Props {
  icon: ReactNode;
  title: string;
  summary: string;
  pill: ReactNode;
  /** Why the panel's figures are those of an earlier input: summary and pill are dimmed, the reason shown. */
  refusal: string | null;
  /** Colour class of the "Detay ▼" / "Gizle ▲" text. */
  toggleClassName: string;
  children: ReactNode;
}

/** A panel under the results: a header button with its summary, the details when opened. */
export function CollapsiblePanel({ icon, title, summary, pill, refusal, toggleClassName, children }: Props) {
  // Closed on every visit: the view is created anew each time.
  const [open, setOpen] = useState(false);
  const bodyId = useId();
  return (
    <section className="rounded-2xl border border-border-card bg-bg-entry">
      {/* The summary names figures found nowhere else, so it wraps rather than being cut; where
          the title, summary and pill do not fit side by side, the pill and toggle drop under them. */}
      <button
        type="button"
        aria-expanded={open}
        aria-controls={bodyId}
        onClick={() => setOpen(!open)}
        className="w-full flex flex-wrap items-center justify-between gap-x-3 gap-y-2 p-3 text-left"
      >
        <span className="flex flex-[1_1_16rem] items-center gap-3 min-w-0">
          {icon}
          <span className="min-w-0">
            <span className="block text-xs font-bold text-text-primary">{title}</span>
            <span className={`block text-[11px] text-text-secondary ${staleClassName(refusal)}`}>{summary}</span>
          </span>
        </span>
        <span className="ml-auto flex items-center gap-2 shrink-0">
          <span className={staleClassName(refusal)}>{pill}</span>
          <span className={`text-[11px] font-semibold ${toggleClassName}`}>{open ? 'Gizle ▲' : 'Detay ▼'}</span>
        </span>
      </button>
      {refusal && (
        <div className="px-3 pb-3">
          <RefusalNote refusal={refusal} />
        </div>
      )}
      {open && (
        <div id={bodyId} className="border-t border-border-card p-3 space-y-3">
          {children}
        </div>
      )}
    </section>
  );
}
