import type { Press } from '../../../../shell/ui/useOneAtATime';
import { KpiCard } from '../../../../shell/ui/KpiCard';
import { StaleFigures } from '../../../../shell/ui/StaleFigures';
import { TileGrid } from '../../../../shell/ui/TileGrid';
import { CopyIcon } from '../../../../shell/icons';
import type { CostQuotation } from '../costCalculation';
import type { CostForm } from '../costForm';
import { costKpiCards, pricedLabels } from '../costPresentation';
import { CostComponentList } from './CostComponentList';
import { CostResultHeader } from './CostResultHeader';
import { GreenManufacturingBand } from './GreenManufacturingBand';

interface Props {
  form: CostForm;
  /** The last priced form: its figures, and the numbers its labels name. */
  quotation: CostQuotation | null;
  /** Why the form as it stands gives no result; the last result stays on show, dimmed. */
  refusal: string | null;
  onSave: (press: Press) => void;
  /** A save is under way: "Arşive Kaydet" waits for it. */
  saving: boolean;
  onPdf: () => void;
  onCopy: () => void;
}

export function CostResultPanel({ form, quotation, refusal, onSave, saving, onPdf, onCopy }: Props) {
  return (
    <section className="flex-1 min-w-0 flex flex-col justify-between overflow-y-auto bg-bg-card rounded-2xl border border-border-card p-5 shadow-hairline">
      <CostResultHeader
        partName={form.partName}
        pricedBatch={quotation && pricedLabels(quotation).batch}
        refusal={refusal}
        onSave={onSave}
        saving={saving}
        onPdf={onPdf}
      />
      {quotation ? (
        <div className="flex flex-col gap-4 py-4">
          <StaleFigures refusal={refusal} className="flex flex-col gap-4">
            <TileGrid columns={4} className="gap-3">
              {costKpiCards(quotation).map((card) => (
                <KpiCard key={card.label} {...card} />
              ))}
            </TileGrid>
            <CostComponentList quotation={quotation} />
            <GreenManufacturingBand result={quotation.result} />
          </StaleFigures>
        </div>
      ) : null}
      <footer className="flex items-center justify-between gap-3 border border-border-card rounded-xl p-3 text-xs text-text-secondary">
        <span>Teklif geçerlilik süresi: 15 takvim günü | KDV hariçtir.</span>
        <button
          type="button"
          onClick={onCopy}
          className="flex shrink-0 items-center gap-1.5 whitespace-nowrap font-semibold text-accent hover:underline"
        >
          <CopyIcon className="w-3.5 h-3.5" />
          Metin Olarak Kopyala
        </button>
      </footer>
    </section>
  );
}
