import { DownloadIcon, FileCheckIcon } from '../../../../shell/icons';
import { staleClassName } from '../../../../shell/ui/StaleFigures';
import type { Press } from '../../../../shell/ui/useOneAtATime';

interface Props {
  partName: string;
  /** The batch the figures on show were priced for; null while none are (nor the two actions). */
  pricedBatch: string | null;
  /** Why the form gives no figures of its own: the pill belongs to those on show, dimmed with them. */
  refusal: string | null;
  onSave: (press: Press) => void;
  saving: boolean;
  onPdf: () => void;
}

export function CostResultHeader({ partName, pricedBatch, refusal, onSave, saving, onPdf }: Props) {
  return (
    <header className="flex flex-wrap items-start justify-between gap-3 pb-4 border-b border-border-card">
      <div className="min-w-0">
        <h2 className="text-base font-bold text-text-primary">{partName} — Maliyet Analizi ve Fiyat Teklifi</h2>
        <p className="text-xs text-text-secondary">Hammadde, CNC tezgâh saati, takım aşınması ve kâr marjı dökümü</p>
      </div>
      <div className="flex flex-wrap items-center gap-2">
        {pricedBatch !== null ? (
          <>
            <span
              className={`whitespace-nowrap rounded-full px-3 py-1 text-xs font-bold text-accent-green border border-border-card transition-opacity ${staleClassName(refusal)}`}
            >
              Parti: {pricedBatch} Adet
            </span>
            <button
              type="button"
              title="Bu teklifi yerel arşive kaydet"
              onClick={onSave}
              disabled={saving}
              aria-busy={saving}
              className="flex items-center gap-1.5 whitespace-nowrap px-3 py-1.5 rounded-xl bg-bg-entry border border-border-card hover:border-accent text-xs font-semibold text-text-primary active:scale-95 transition disabled:cursor-wait disabled:opacity-60"
            >
              <DownloadIcon className="w-3.5 h-3.5 text-accent" />
              Arşive Kaydet
            </button>
            <button
              type="button"
              title="Müşteri Teklif Formunu PDF Olarak İndir"
              onClick={onPdf}
              className="flex items-center gap-1.5 whitespace-nowrap px-3 py-1.5 rounded-xl bg-accent hover:bg-accent-hover text-white text-xs font-bold shadow-md active:scale-95 transition"
            >
              <FileCheckIcon className="w-3.5 h-3.5 text-white" />
              Teklif PDF İndir
            </button>
          </>
        ) : null}
      </div>
    </header>
  );
}
