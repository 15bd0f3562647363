import type { PartCostResult } from '../../../engine';
import { turkishAmount } from '../../../documents';
import type { ReportMetadata } from '../../../shell/store';

/** The plain-text quotation placed on the clipboard: header, cost shares, price, carbon, terms. */
export function quotationText(result: PartCostResult, metadata: Pick<ReportMetadata, 'company' | 'operator'>): string {
  const tl = (value: number) => `${value.toFixed(2)} TL`;
  return [
    'CNC TALAŞLI İMALAT FİYAT TEKLİFİ',
    `Firma: ${metadata.company}`,
    `Hazırlayan: ${metadata.operator}`,
    `İş Parçası: ${result.partName}`,
    `Sipariş Adedi: ${result.batchSize} adet`,
    `Taslak Ağırlığı: ${result.weightKg.toFixed(3)} kg / adet`,
    '',
    `Hammadde Malzeme Maliyeti: ${tl(result.materialCost)}`,
    `CNC Tezgâh İşleme Maliyeti: ${tl(result.machineCost)}`,
    `Elektrik & Enerji Maliyeti (${result.energyKwhPerPart.toFixed(2)} kWh): ${tl(result.energyCost)}`,
    `Takım Aşınma & Kesici Uç Payı: ${tl(result.toolCost)}`,
    `Ayar ve Bağlama (Setup) Amortismanı: ${tl(result.setupCost)}`,
    `Net Birim Maliyet: ${tl(result.baseUnitCost)}`,
    `Hedef Kâr Payı: +${tl(result.profitMarginTl)}`,
    '',
    `Teklif Birim Fiyatı: ${tl(result.finalUnitPrice)} / adet`,
    `Toplam Sipariş Tutarı: ${turkishAmount(result.totalBatchPrice)} TL`,
    `Karbon Ayak İzi: ${result.co2KgPerPart.toFixed(3)} kg CO₂e / parça`,
    '',
    'Teklif geçerlilik süresi: 15 takvim günü | KDV hariçtir.',
  ].join('\n');
}
