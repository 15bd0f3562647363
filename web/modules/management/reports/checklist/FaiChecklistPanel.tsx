import { DownloadIcon } from '../../../../shell/icons';
import { faiCounts, type FaiChecklistItem } from '../faiChecklist';
import type { ReportHeader } from '../reportHeader';
import { ApprovalPill } from './ApprovalPill';
import { CertificateHeaderBox } from './CertificateHeaderBox';
import { ChecklistItemRow } from './ChecklistItemRow';

interface Props {
  header: ReportHeader;
  checklist: readonly FaiChecklistItem[];
  onToggle: (id: number) => void;
  onSetAll: (done: boolean) => void;
  onDownload: () => void;
}

export function FaiChecklistPanel({ header, checklist, onToggle, onSetAll, onDownload }: Props) {
  const counts = faiCounts(checklist);
  return (
    <section className="flex-1 min-w-0 flex flex-col overflow-y-auto bg-bg-card rounded-2xl border border-border-card p-5 shadow-hairline">
      <header className="flex flex-wrap items-start justify-between gap-3 pb-4 border-b border-border-card">
        <div className="min-w-0">
          <h2 className="text-base font-bold tracking-wide text-text-primary">
            FAI (First Article Inspection) — İlk Parça Onay Protokolü
          </h2>
          <p className="text-xs text-text-secondary">
            Seri üretime geçmeden önce tamamlanması zorunlu kalite güvence adımları
          </p>
        </div>
        <div className="flex flex-wrap items-center gap-2">
          <ApprovalPill counts={counts} />
          <button
            type="button"
            title="FAI İlk Parça Onay Formunu PDF Olarak İndir"
            onClick={onDownload}
            className="flex items-center gap-1.5 whitespace-nowrap px-3 py-1.5 rounded-xl bg-accent hover:bg-accent-hover text-white text-xs font-bold shadow-md active:scale-95 transition"
          >
            <DownloadIcon className="w-3.5 h-3.5 text-white" />
            FAI PDF İndir
          </button>
        </div>
      </header>
      <div className="flex items-center justify-between gap-3 pt-4 text-xs">
        <span className="font-semibold text-text-secondary">
          Muayene Kontrol Maddeleri ({counts.done}/{counts.total} Onaylandı)
        </span>
        <span className="flex shrink-0 items-center gap-2 whitespace-nowrap text-text-primary">
          <button
            type="button"
            className="text-[11px] font-semibold text-accent hover:underline"
            onClick={() => onSetAll(true)}
          >
            Tümünü Onayla
          </button>
          |
          <button
            type="button"
            className="text-[11px] text-text-secondary hover:text-accent-red hover:underline"
            onClick={() => onSetAll(false)}
          >
            Tümünü Kaldır
          </button>
        </span>
      </div>
      <ul className="flex flex-col gap-2.5 py-4">
        {checklist.map((item) => (
          <ChecklistItemRow key={item.id} item={item} onToggle={onToggle} />
        ))}
      </ul>
      <CertificateHeaderBox header={header} />
      <p className="mt-4 rounded-xl p-3 border border-border-card text-xs text-text-secondary">
        Tüm SPC ve Teklif raporlarında bu üst bilgiler otomatik kullanılır.
      </p>
    </section>
  );
}
