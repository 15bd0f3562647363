// Price quotation letter for one part: order summary, cost breakdown, carbon statement, terms.
import { formatDocumentDate } from '../documentDate';
import type { PartCostResult } from '../../engine';
import { quotationFileName } from '../fileNames';
import { fixed, turkishAmount } from '../numberFormat';
import type { DownloadOutcome } from '../../shell/download';
import { renderHtmlToPdf } from '../pdfPipeline';
import { requireFiniteNumbers } from '../requireNumbers';
import {
  fieldOr,
  fieldText,
  footerLine,
  headerBand,
  headingCellStyle,
  infoLabel,
  infoValue,
  tableStyle,
  text,
  type DocumentHeader,
} from './documentFrame';

export type QuotationMetadata = Pick<DocumentHeader, 'company' | 'operator'>;

const printedFields = [
  'batchSize',
  'weightKg',
  'materialCost',
  'machineCost',
  'energyCost',
  'energyKwhPerPart',
  'toolCost',
  'setupCost',
  'baseUnitCost',
  'finalUnitPrice',
  'totalBatchPrice',
  'co2KgPerPart',
] as const;

/** "QT-{year}-{1000…9999}". */
export function drawQuotationNumber(now: Date, random = Math.random): string {
  return `QT-${now.getFullYear()}-${1000 + Math.floor(random() * 9000)}`;
}

function orderSummary(cost: PartCostResult, metadata: QuotationMetadata): string {
  const quarter = 'width:25%;';
  return (
    `<!-- Parça ve Sipariş Özeti -->` +
    `<table style="${tableStyle(18)}">` +
    `<tr style="background:#f1f5f9;">${infoLabel('İş Parçası Adı / Tanımı:', quarter)}` +
    `${infoValue(text(fieldText(cost.partName)), `${quarter}font-weight:600;`)}` +
    `${infoLabel('Sipariş Adedi:', quarter)}` +
    `${infoValue(`${text(String(cost.batchSize))} Adet`, `${quarter}font-weight:700;color:#0284c7;`)}</tr>` +
    `<tr>${infoLabel('Taslak Malzeme Ağırlığı:')}${infoValue(`${fixed(cost.weightKg, 3)} kg / adet`)}` +
    `${infoLabel('Teslimat Süresi:')}${infoValue('10 İş Günü')}</tr>` +
    `<tr style="background:#f8fafc;">${infoLabel('Teklifi Hazırlayan:')}` +
    `${infoValue(text(fieldOr(metadata.operator, 'Fiyatlandırma Departmanı')))}` +
    `${infoLabel('İmalat Yöntemi:')}${infoValue('CNC Frezeleme / Tornalama')}</tr>` +
    `</table>`
  );
}

function costTable(cost: PartCostResult): string {
  const body = 'border:1px solid #cbd5e1;padding:7px 10px;';
  const amount = `${body}text-align:right;font-family:monospace;`;
  const description = `${body}font-size:10px;color:#64748b;`;
  const rows: [item: string, unit: number, note: string, background: string][] = [
    ['Hammadde Malzeme Payı', cost.materialCost, `${fixed(cost.weightKg, 2)} kg silindirik kütük`, ''],
    ['CNC Tezgâh İşleme Saati', cost.machineCost, 'Talaşlı işleme süresi amortismanı', '#f8fafc'],
    [
      'Elektrik & Enerji Tüketimi',
      cost.energyCost,
      `${fixed(cost.energyKwhPerPart, 2)} kWh / parça elektrik sarfiyatı`,
      '',
    ],
    ['Kesici Takım & Aşınma Payı', cost.toolCost, 'Karbür uç ve freze sarfiyatı', '#f8fafc'],
    ['Ayar, Bağlama & Setup İşçiliği', cost.setupCost, 'Parti başına 30 dk hazırlık payı', ''],
  ];
  const row = ([item, unit, note, background]: (typeof rows)[number], rowStyle: string, itemStyle: string) =>
    `<tr style="${background ? `background:${background};` : ''}${rowStyle}">` +
    `<td style="${body}${itemStyle}">${text(item)}</td>` +
    `<td style="${amount}">${fixed(unit, 2)} TL</td>` +
    `<td style="${amount}">${fixed(unit * cost.batchSize, 2)} TL</td>` +
    `<td style="${description}">${text(note)}</td></tr>`;
  const offer = 'border:1px solid #0284c7;padding:9px 10px;';
  const heading = (label: string, align: string) =>
    `<th style="${headingCellStyle}text-align:${align};">${text(label)}</th>`;
  return (
    `<!-- Maliyet ve Fiyatlandırma Döküm Tablosu -->` +
    `<table style="${tableStyle(20)}">` +
    `<tr style="background:#0284c7;color:#ffffff;">` +
    heading('Maliyet Kalemi', 'left') +
    heading('Birim Tutar (TL)', 'right') +
    heading('Parti Toplamı (TL)', 'right') +
    heading('Teknik Açıklama', 'left') +
    `</tr>` +
    rows.map((cells) => row(cells, '', 'font-weight:500;')).join('') +
    row(
      ['Net Birim Üretim Maliyeti', cost.baseUnitCost, 'Kâr hariç yalın imalat maliyeti', '#f1f5f9'],
      'font-weight:600;',
      '',
    ) +
    `<tr style="background:#e0f2fe;font-size:12px;font-weight:700;">` +
    `<td style="${offer}color:#0369a1;">TEKLİF BİRİM SATIŞ FİYATI</td>` +
    `<td style="${offer}text-align:right;font-family:monospace;color:#0284c7;">${fixed(cost.finalUnitPrice, 2)} TL</td>` +
    `<td style="${offer}text-align:right;font-family:monospace;color:#16a34a;font-size:13px;">${turkishAmount(cost.totalBatchPrice)} TL</td>` +
    `<td style="${offer}font-size:10px;color:#0369a1;">Kâr marjı eklenmiş nihai teklif</td></tr>` +
    `</table>`
  );
}

// The statement is wider than the page and wraps; a figure stays on one line with its unit.
const figure = (textWithUnit: string) => `<b style="white-space:nowrap;">${textWithUnit}</b>`;

function greenStatement(cost: PartCostResult): string {
  return (
    `<!-- Yeşil İmalat Bilgilendirmesi -->` +
    `<div style="background:#f0fdf4;border:1px solid #86efac;border-radius:8px;padding:8px 12px;font-size:10px;` +
    `color:#166534;margin-bottom:14px;display:flex;justify-content:space-between;align-items:center;gap:12px;">` +
    `<span><b>Yeşil İmalat &amp; Karbon Beyanı:</b> Birim parça için elektrik tüketimi: ` +
    `${figure(`${fixed(cost.energyKwhPerPart, 2)} kWh`)} | Karbon Ayak İzi: ${figure(`${fixed(cost.co2KgPerPart, 3)} kg CO₂e / adet`)}</span>` +
    `<span>Parti Toplam Karbonu: ${figure(`${fixed(cost.co2KgPerPart * cost.batchSize, 1)} kg CO₂e`)}</span></div>`
  );
}

const commercialTerms =
  `<!-- Ticari Şartlar -->` +
  `<div style="background:#f8fafc;border:1px solid #cbd5e1;border-radius:8px;padding:10px 14px;font-size:10px;` +
  `color:#475569;line-height:1.5;margin-bottom:24px;">` +
  `<div style="font-weight:700;color:#0f172a;">GENEL TİCARİ ŞARTLAR VE SÖZLEŞME ESASLARI:</div>` +
  `<div>1. İşbu teklif, düzenlenme tarihinden itibaren <b>15 takvim günü</b> süreyle geçerlidir.</div>` +
  `<div>2. Belirtilen fiyatlara KDV (%20) dâhil değildir.</div>` +
  `<div>3. İmalat, onaylı teknik resim toleranslarına ve ISO 9001 kalite yönetim sistemine uygun olarak gerçekleştirilecektir.</div>` +
  `<div>4. Sipariş onayının tarafımıza kaşeli/imzalı olarak iletilmesiyle birlikte termin süresi başlar.</div>` +
  `</div>`;

function signatureBlock(metadata: QuotationMetadata): string {
  const cell = (align: string) =>
    `style="width:50%;vertical-align:top;border-top:1px solid #cbd5e1;padding-top:10px;${align}"`;
  const signLine = `Kaşe / İmza: ${'_'.repeat(26)}`;
  return (
    `<!-- Kaşe / İmza Alanı -->` +
    `<table style="width:100%;border-collapse:collapse;font-size:11px;"><tr>` +
    `<td ${cell('')}><b>Teklifi Sunan / Firma Yetkilisi:</b><br />` +
    `${text(fieldOr(metadata.company, 'Duvrek Talaşlı İmalat A.Ş.'))}<br /><br />${signLine}</td>` +
    `<td ${cell('text-align:right;')}><b>Müşteri Onayı / Sipariş Teyidi:</b><br />Yetkili Adı Soyadı:<br /><br />${signLine}</td>` +
    `</tr></table>`
  );
}

export function quotationHtml(
  cost: PartCostResult,
  metadata: QuotationMetadata,
  now: Date,
  quotationNumber: string,
): string {
  return (
    headerBand({
      company: metadata.company,
      title: 'CNC TALAŞLI İMALAT FİYAT TEKLİF FORMU',
      lines: [
        ['Teklif Tarihi:', text(formatDocumentDate(now))],
        ['Teklif No:', text(quotationNumber)],
        ['Geçerlilik:', '15 Takvim Günü'],
      ],
      gapBelowPx: 18,
    }) +
    orderSummary(cost, metadata) +
    costTable(cost) +
    greenStatement(cost) +
    commercialTerms +
    signatureBlock(metadata) +
    footerLine('Maliyet Analiz & Teklif Çözümü: ', 'Hassas İmalat Mühendisliği & Maliyetleme Sistemi')
  );
}

/** Saves the quotation as "teklif_mektubu_{partName}.pdf" with today's date and a new number. */
export async function exportQuotationPdf(cost: PartCostResult, metadata: QuotationMetadata): Promise<DownloadOutcome> {
  const checked = requireFiniteNumbers(cost, printedFields);
  const now = new Date();
  return renderHtmlToPdf(
    quotationHtml(checked, metadata, now, drawQuotationNumber(now)),
    quotationFileName(fieldText(checked.partName)),
  );
}
