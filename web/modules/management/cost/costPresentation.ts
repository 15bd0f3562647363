// What the result panel writes: tile values, component rows and the carbon figures, from one result.
import type { PartCostResult } from '../../../engine';
import { turkishAmount } from '../../../documents';
import type { KpiCardProps } from '../../../shell/ui/KpiCard';
import type { CostForm } from './costForm';

export function costKpiCards(result: PartCostResult, form: CostForm): KpiCardProps[] {
  return [
    { label: 'Taslak Ağırlığı', value: result.weightKg.toFixed(3), unit: 'kg', sublabel: 'Silindirik Hacim' },
    { label: 'Net Birim Maliyet', value: result.baseUnitCost.toFixed(2), unit: 'TL', sublabel: 'Kâr Hariç Maliyet' },
    {
      label: 'Teklif Birim Fiyatı',
      value: result.finalUnitPrice.toFixed(2),
      unit: 'TL',
      color: 'var(--accent-cyan)',
      sublabel: `%${form.markup} Kâr Dahil`,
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
export function costComponentRows(result: PartCostResult, form: CostForm): CostComponentRow[] {
  const tl = (value: number) => `${value.toFixed(2)} TL`;
  return [
    { label: `Hammadde Malzeme Maliyeti (${result.weightKg.toFixed(2)} kg):`, amount: tl(result.materialCost) },
    { label: `CNC Tezgâh İşleme Maliyeti (${form.cycleTime} dk):`, amount: tl(result.machineCost) },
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
