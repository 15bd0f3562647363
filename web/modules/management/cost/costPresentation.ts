// What the result panel writes: tile values, component rows and the carbon figures, from one
// priced form. Every number a label names is one the figures were priced with.
import type { PartCostResult } from '../../../engine';
import { turkishAmount } from '../../../documents';
import { shortestDecimal } from '../../../shell/forms';
import type { KpiCardProps } from '../../../shell/ui/KpiCard';
import type { CostQuotation } from './costCalculation';

const plainDecimal = /^[+-]?(?:\d+\.?\d*|\.\d+)$/;

/**
 * A number the form was priced with, as typed while the text writes just that number ("30.0"),
 * else in its shortest form: a batch typed "1e308" or "abc" is priced as 1 and reads "1".
 */
export function pricedFigure(text: string, value: number): string {
  const typed = text.trim();
  return plainDecimal.test(typed) && Number(typed) === value ? typed : shortestDecimal(value);
}

/** The margin (%), the cycle time (min) and the batch the figures belong to. */
export function pricedLabels({ form, input, result }: CostQuotation) {
  return {
    margin: pricedFigure(form.markup, input.markupPercent),
    cycleTime: pricedFigure(form.cycleTime, input.cycleTimeMin),
    batch: pricedFigure(form.batchSize, result.batchSize),
  };
}

export function costKpiCards(quotation: CostQuotation): KpiCardProps[] {
  const { result } = quotation;
  const labels = pricedLabels(quotation);
  return [
    { label: 'Taslak Ağırlığı', value: result.weightKg.toFixed(3), unit: 'kg', sublabel: 'Silindirik Hacim' },
    { label: 'Net Birim Maliyet', value: result.baseUnitCost.toFixed(2), unit: 'TL', sublabel: 'Kâr Hariç Maliyet' },
    {
      label: 'Teklif Birim Fiyatı',
      value: result.finalUnitPrice.toFixed(2),
      unit: 'TL',
      color: 'var(--accent-cyan)',
      sublabel: `%${labels.margin} Kâr Dahil`,
    },
    {
      label: 'Toplam Sipariş Tutarı',
      value: turkishAmount(result.totalBatchPrice, 0),
      unit: 'TL',
      color: 'var(--accent-green)',
      sublabel: `${result.batchSize} adet toplam`,
    },
  ];
}

export interface CostComponentRow {
  label: string;
  amount: string;
}

/** The five cost shares of one part, each with 2 decimals and " TL". */
export function costComponentRows(quotation: CostQuotation): CostComponentRow[] {
  const { result } = quotation;
  const tl = (value: number) => `${value.toFixed(2)} TL`;
  return [
    { label: `Hammadde Malzeme Maliyeti (${result.weightKg.toFixed(2)} kg):`, amount: tl(result.materialCost) },
    {
      label: `CNC Tezgâh İşleme Maliyeti (${pricedLabels(quotation).cycleTime} dk):`,
      amount: tl(result.machineCost),
    },
    { label: `Elektrik & Enerji Maliyeti (${result.energyKwhPerPart.toFixed(2)} kWh):`, amount: tl(result.energyCost) },
    { label: 'Takım Aşınma & Kesici Uç Payı:', amount: tl(result.toolCost) },
    { label: 'Ayar ve Bağlama (Setup) Amortismanı:', amount: tl(result.setupCost) },
  ];
}

/** kg CO₂e per part (3 decimals) and for the batch (1 decimal). */
export function carbonFigures(result: PartCostResult): { perPart: string; perBatch: string } {
  return {
    perPart: result.co2KgPerPart.toFixed(3),
    perBatch: (result.co2KgPerPart * result.batchSize).toFixed(1),
  };
}
