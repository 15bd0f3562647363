import { memo } from 'react';
import { BarChartIcon, FileCheckIcon, TrashIcon, WalletIcon, ZapIcon } from '../../../../shell/icons';
import type { ArchiveRecord } from '../../../../shell/persistence/archive';
import { turkishCaps } from '../../../../shell/ui/turkishCaps';
import { textOf } from '../archiveSearch';

export interface ArchiveCardActions {
  onRestore: (record: ArchiveRecord) => void;
  onReprint: (record: ArchiveRecord) => void;
  onDelete: (record: ArchiveRecord) => void;
}

/** One record; a type other than SPC takes the cost look. Every stored text is shown as text. */
export const ArchiveCard = memo(function ArchiveCard({
  record,
  onRestore,
  onReprint,
  onDelete,
}: { record: ArchiveRecord } & ArchiveCardActions) {
  const spcLook = record.type === 'SPC';
  const title = textOf(record.title);
  return (
    // The resting shadow is the unblurred hairline: WebKitGTK repaints every blurred card shadow on
    // each search key, which doubled the time per key with 2,000 records; the hovered card alone
    // takes a blurred one.
    <article className="group flex flex-col p-4 rounded-2xl bg-bg-card border border-border-card shadow-hairline hover:shadow-md min-w-0">
      <div className="flex items-center justify-between gap-2 mb-2">
        <div className="flex items-center gap-2 min-w-0">
          <span className="w-6 h-6 shrink-0 rounded-md bg-bg-entry border border-border-card flex items-center justify-center">
            {spcLook ? (
              <BarChartIcon className="w-3.5 h-3.5 text-accent-cyan" />
            ) : (
              <WalletIcon className="w-3.5 h-3.5 text-accent-green" />
            )}
          </span>
          <span className="shrink-0 text-[11px] font-bold px-2 py-0.5 rounded-md bg-bg-entry border border-border-card text-text-secondary">
            {turkishCaps(textOf(record.type))}
          </span>
          <span className="text-[10px] font-mono text-text-secondary truncate">{textOf(record.date)}</span>
        </div>
        <span
          className={`shrink-0 text-xs font-bold px-2.5 py-0.5 rounded-full border border-border-card ${
            spcLook ? 'text-accent-cyan' : 'text-accent-green'
          }`}
        >
          {textOf(record.badge)}
        </span>
      </div>
      <div className="flex-1">
        <h3 className="text-sm font-bold text-text-primary group-hover:text-accent truncate" title={title}>
          {title}
        </h3>
        <p className="mt-1.5 p-2 rounded-xl border border-border-card text-xs leading-relaxed text-text-secondary line-clamp-2 break-words">
          {textOf(record.summary)}
        </p>
      </div>
      <div className="mt-3 pt-3 border-t border-border-card flex items-center justify-between gap-2">
        <button
          type="button"
          title="Bu kaydı ilgili hesaplama sekmesine aktar ve çalıştır"
          onClick={() => onRestore(record)}
          className="flex items-center gap-1.5 whitespace-nowrap px-3 py-1.5 rounded-xl bg-accent hover:bg-accent-hover text-white text-xs font-bold active:scale-95 transition"
        >
          <ZapIcon className="w-3.5 h-3.5" />
          Yükle &amp; Aç
        </button>
        <div className="flex items-center gap-1.5">
          <button
            type="button"
            title="Resmi PDF Raporunu İndir"
            onClick={() => onReprint(record)}
            className="flex items-center gap-1.5 px-2.5 py-1.5 rounded-xl bg-bg-entry border border-border-card hover:border-accent text-xs font-semibold text-text-primary active:scale-95 transition"
          >
            <FileCheckIcon className="w-3.5 h-3.5 text-accent" />
            PDF
          </button>
          <button
            type="button"
            title="Bu kaydı arşivden sil"
            aria-label="Bu kaydı arşivden sil"
            onClick={() => onDelete(record)}
            className="p-1.5 rounded-xl bg-bg-entry border border-border-card text-text-secondary hover:border-accent-red hover:text-accent-red active:scale-95 transition"
          >
            <TrashIcon className="w-3.5 h-3.5" />
          </button>
        </div>
      </div>
    </article>
  );
});
