import { turkishAmount } from '../../../documents';
import type { NewArchiveRecord } from '../../../shell/persistence/archive';
import type { CostQuotation } from './costCalculation';
import { pricedLabels } from './costPresentation';

/**
 * The archive record of a quotation: the field texts as they stand with the result they gave;
 * its summary names the batch that was priced.
 */
export function buildCostArchiveRecord(quotation: CostQuotation): NewArchiveRecord {
  const { form, result } = quotation;
  return {
    type: 'COST',
    title: form.partName || 'İş Parçası Teklifi',
    badge: `${result.finalUnitPrice.toFixed(2)} ₺ / adet`,
    summary: `Parti: ${pricedLabels(quotation).batch} adet | Ağırlık: ${result.weightKg.toFixed(2)} kg | Toplam: ${turkishAmount(result.totalBatchPrice)} ₺`,
    data: {
      partName: form.partName,
      diameter: form.diameter,
      length: form.length,
      density: form.density,
      materialPrice: form.materialPrice,
      cycleTime: form.cycleTime,
      machineRate: form.machineRate,
      batchSize: form.batchSize,
      markup: form.markup,
      electricityPrice: form.electricityPrice,
      machinePowerKw: form.machinePowerKw,
      result,
    },
  };
}
