import { CostParameterPanel } from './parameters/CostParameterPanel';
import { CostResultPanel } from './results/CostResultPanel';
import { useCostActions } from './useCostActions';
import { useCostCalculation } from './useCostCalculation';
import { useCostHandOvers } from './useCostHandOvers';

/** The part cost and quotation module: parameters, price breakdown, archive, quotation PDF, text copy. */
export function CostQuotationView() {
  const { form, updateForm, quotation, refusal } = useCostCalculation();
  useCostHandOvers(updateForm);
  const { saveCostToArchive, saving, downloadQuotationPdf, copyQuotationAsText } = useCostActions(form);
  return (
    <div className="h-full w-full flex gap-4 p-4 overflow-hidden">
      <CostParameterPanel form={form} onChange={updateForm} />
      <CostResultPanel
        form={form}
        quotation={quotation}
        refusal={refusal}
        onSave={saveCostToArchive}
        saving={saving}
        onPdf={downloadQuotationPdf}
        onCopy={copyQuotationAsText}
      />
    </div>
  );
}
