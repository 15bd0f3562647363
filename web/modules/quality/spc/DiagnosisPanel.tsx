import { useState } from 'react';
import { InfoIcon } from '../../../shell/icons';

/** "Tezgâh Teşhisi": the diagnosis note on one line, the whole note when expanded. */
export function DiagnosisPanel({ note }: { note: string }) {
  const [expanded, setExpanded] = useState(false);
  return (
    <div className="mt-2.5 rounded-xl bg-bg-entry border border-border-card text-xs">
      <button
        type="button"
        aria-expanded={expanded}
        onClick={() => setExpanded(!expanded)}
        className="w-full flex items-center gap-2 p-2.5 text-left"
      >
        <InfoIcon className="w-4 h-4 shrink-0 text-accent" />
        <span className="font-bold text-text-primary shrink-0">Tezgâh Teşhisi:</span>
        <span className="flex-1 min-w-0 truncate text-[11px] text-text-secondary">{note}</span>
        <span className="shrink-0 text-[10px] font-semibold text-accent">{expanded ? 'Gizle ▲' : 'Detay ▼'}</span>
      </button>
      {expanded && (
        <p className="border-t border-border-card px-3 pt-1 pb-2.5 text-[11px] leading-relaxed text-text-secondary">
          {note}
        </p>
      )}
    </div>
  );
}
