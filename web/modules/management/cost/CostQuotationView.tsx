import { CostParameterPanel } from './parameters/CostParameterPanel';
import { CostResultPanel } from './result/CostResultPanel';
import { useCostActions } from './useCostActions';
import { useCostCalculation } from './useCostCalculation';
import { useCostHandOvers } from './useCostHandOvers';

/** The part cost and quotation module: parameters, price breakdown, archive, quotation PDF, text copy. */
export function CostQuotationView() {
  const { form, updateForm, result } = useCostCalculation();
  useCostHandOvers(updateForm);
  const { saveCostToArchive, saving, downloadQuotationPdf, copyQuotationAsText } = useCostActions(form, result);
  return (
    <div className="h-full w-full flex gap-4 p-4 overflow-hidden">
      <CostParameterPanel form={form} onChange={updateForm} />
      <CostResultPanel
        form={form}
        result={result}
        onSave={saveCostToArchive}
        saving={saving}
        onPdf={downloadQuotationPdf}
        onCopy={copyQuotationAsText}
      />
    </div>
  );
}
