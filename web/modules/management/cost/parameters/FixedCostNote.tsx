import { useState } from 'react';
import { InfoIcon } from '../../../../shell/icons';

/** The collapsible note on the fixed shares of every price; starts closed. */
export function FixedCostNote() {
  const [open, setOpen] = useState(false);
  return (
    <div className="border border-border-card rounded-xl text-[11px]">
      <button
        type="button"
        aria-expanded={open}
        className="w-full flex items-center justify-between gap-2 px-3 py-2"
        onClick={() => setOpen((wasOpen) => !wasOpen)}
      >
        <span className="flex items-center gap-1.5 text-text-primary">
          <InfoIcon className="w-3.5 h-3.5 text-accent" />
          Sabit Gider &amp; Ayar Bilgisi
        </span>
        <span className="text-[10px] font-semibold text-accent">{open ? 'Gizle ▲' : 'Detay ▼'}</span>
      </button>
      {open ? (
        <p className="border-t border-border-card px-3 py-2 text-[10px] text-text-secondary">
          Takım aşınma amortismanı (25 TL/parça) ve ayar/hazırlık işçiliği (30 dk @ 350 TL/saat) birim maliyete otomatik
          dağıtılır.
        </p>
      ) : null}
    </div>
  );
}
