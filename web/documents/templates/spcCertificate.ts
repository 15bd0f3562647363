// SPC quality certificate: capability of one measured dimension of one batch.
import { captureElement } from '../capture';
import { formatDocumentDateTime } from '../documentDate';
import type { CapabilityResult } from '../../engine';
import { spcCertificateFileName } from '../fileNames';
import { fixed, wholePpm } from '../numberFormat';
import type { DownloadOutcome } from '../../shell/download';
import { renderHtmlToPdf } from '../pdfPipeline';
import { requireFiniteNumbers } from '../requireNumbers';
import {
  fieldOr,
  fieldText,
  firstInfoRow,
  footerLine,
  headerBand,
  headingCellStyle,
  infoLabel,
  infoValue,
  tableStyle,
  text,
  type DocumentHeader,
} from './documentFrame';

/** The header data the certificate reads; `lot` carries the part name. */
export type SpcCertificateMetadata = DocumentHeader;

const printedFields = [
  'sampleSize',
  'nominal',
  'toleranceSpan',
  'lsl',
  'usl',
  'mean',
  'stdDev',
  'cp',
  'cpk',
  'centeringRatioK',
  'ppmTotal',
] as const;

const acceptedCpk = 1.33;
const greenPpmBelow = 63;
const passColour = '#16a34a';
const failColour = '#dc2626';

async function chartImage(chart: HTMLElement): Promise<string | null> {
  try {
    const canvas = await captureElement(chart, { scale: 1.5, backgroundColor: '#0f172a' });
    return canvas.toDataURL('image/png');
  } catch (error) {
    console.warn('Grafik görseli eklenemedi:', error);
    return null;
  }
}

function headerTable(capability: CapabilityResult, metadata: SpcCertificateMetadata): string {
  const mm = (value: number) => `${fixed(value, 4)} mm`;
  return (
    `<table style="${tableStyle(14)}">` +
    firstInfoRow([
      ['İş Parçası Adı / Kodu:', text(fieldOr(metadata.lot, 'Hassas Parça')), 'font-weight:600;'],
      ['CNC Tezgâh İstasyonu:', text(fieldOr(metadata.machine, 'CNC-01')), 'font-weight:600;'],
    ]) +
    `<tr>${infoLabel('Kalite Denetmeni:')}${infoValue(text(fieldOr(metadata.operator, 'Metroloji Birimi')))}` +
    `${infoLabel('Örneklem Sayısı (N):')}${infoValue(`${text(String(capability.sampleSize))} Adet`, 'font-weight:600;')}</tr>` +
    `<tr style="background:#f8fafc;">${infoLabel('Nominal Hedef Ölçü:')}` +
    `${infoValue(mm(capability.nominal), 'font-weight:700;color:#0284c7;')}` +
    `${infoLabel('Tolerans Bandı (T):')}${infoValue(mm(capability.toleranceSpan), 'font-weight:600;')}</tr>` +
    `<tr>${infoLabel('Alt Spesifikasyon Sınırı (LSL):')}${infoValue(mm(capability.lsl), `color:${failColour};font-weight:600;`)}` +
    `${infoLabel('Üst Spesifikasyon Sınırı (USL):')}${infoValue(mm(capability.usl), `color:${failColour};font-weight:600;`)}</tr>` +
    `</table>`
  );
}

function statisticsTable(capability: CapabilityResult, accepted: boolean): string {
  const cell = 'border:1px solid #cbd5e1;padding:8px;';
  const ppmColour = capability.ppmTotal < greenPpmBelow ? passColour : failColour;
  const columns: [heading: string, value: string, style?: string][] = [
    ['Aritmetik Ortalama (X̄)', `${fixed(capability.mean, 4)} mm`],
    ['Standart Sapma (s)', `${fixed(capability.stdDev, 4)} mm`],
    ['Cp (Potansiyel)', fixed(capability.cp, 3)],
    ['Cpk (Kritik Yetenek)', fixed(capability.cpk, 3), `font-size:13px;color:${accepted ? passColour : failColour};`],
    ['Merkezleme Oranı (k)', fixed(capability.centeringRatioK, 3)],
    ['Toplam Fire (PPM)', `${wholePpm(capability.ppmTotal)} PPM`, `color:${ppmColour};`],
  ];
  return (
    `<table style="${tableStyle(14)}text-align:center;">` +
    `<tr style="background:#0284c7;">${columns.map(([heading]) => `<th style="${headingCellStyle}">${text(heading)}</th>`).join('')}</tr>` +
    `<tr style="background:#f1f5f9;font-weight:600;">` +
    columns.map(([, value, style = '']) => `<td style="${cell}${style}">${text(value)}</td>`).join('') +
    `</tr></table>`
  );
}

function chartBlock(image: string): string {
  return (
    `<div style="margin:16px 0;text-align:center;border:1px solid #cbd5e1;border-radius:12px;padding:8px;background:#0f172a;">` +
    `<img src="${text(image)}" alt="" style="width:100%;max-height:240px;object-fit:contain;border-radius:8px;" /></div>`
  );
}

function diagnosisBox(note: unknown): string {
  return (
    `<div style="background:#f8fafc;border:1px solid #cbd5e1;border-left:4px solid #0284c7;border-radius:8px;` +
    `padding:10px 14px;font-size:11px;margin-bottom:20px;">` +
    `<div style="font-weight:700;color:#0f172a;margin-bottom:4px;">UZMAN TEZGÂH TEŞHİSİ VE AKSIYON ÖNERİSİ:</div>` +
    `<div style="color:#334155;line-height:1.5;">${text(fieldText(note))}</div></div>`
  );
}

function signatureTable(operator: unknown, accepted: boolean): string {
  const cell = (width: number, align = '') =>
    `style="width:${width}%;vertical-align:top;border-top:1px solid #cbd5e1;padding-top:8px;${align}"`;
  const signLine = 'İmza / Kaşe: ____________________';
  const decision = accepted
    ? `<span style="display:inline-block;padding:4px 12px;border-radius:6px;font-weight:700;margin-top:4px;background:#dcfce7;color:#15803d;">✓ KABUL EDİLDİ (Cpk ≥ 1.33)</span>`
    : `<span style="display:inline-block;padding:4px 12px;border-radius:6px;font-weight:700;margin-top:4px;background:#fee2e2;color:#b91c1c;">✕ ŞARTLI / RED (Cpk &lt; 1.33)</span>`;
  return (
    `<table style="width:100%;border-collapse:collapse;font-size:11px;margin-top:24px;"><tr>` +
    `<td ${cell(33)}><b>Kalite Kontrol Sorumlusu:</b><br />İsim: ${text(fieldOr(operator, 'Metroloji Sorumlusu'))}<br /><br />${signLine}</td>` +
    `<td ${cell(33)}><b>İmalat / Vardiya Müdürü:</b><br />İsim: Üretim Yönetimi<br /><br />${signLine}</td>` +
    `<td ${cell(34, 'text-align:right;')}><b>Parti Kalite Kararı:</b><br />${decision}</td>` +
    `</tr></table>`
  );
}

/** The certificate's HTML fragment; `chartImageUrl` is a PNG data URL, or null for no chart block. */
export function spcCertificateHtml(
  capability: CapabilityResult,
  metadata: SpcCertificateMetadata,
  chartImageUrl: string | null,
  now: Date,
): string {
  const accepted = capability.cpk >= acceptedCpk;
  return (
    headerBand({
      company: metadata.company,
      title: 'SPC İSTATİSTİKSEL PROSES KONTROL VE FAI KALİTE SERTİFİKASI',
      lines: [
        ['Rapor Tarihi:', text(formatDocumentDateTime(now))],
        ['Standart:', 'ISO 21747 / AS9102'],
      ],
      gapBelowPx: 16,
    }) +
    headerTable(capability, metadata) +
    statisticsTable(capability, accepted) +
    (chartImageUrl ? chartBlock(chartImageUrl) : '') +
    diagnosisBox(capability.diagnosisNote) +
    signatureTable(metadata.operator, accepted) +
    footerLine('Doğrulama ve Analiz Motoru: ', 'ISO 21747 / AS9102 / DIN ISO 286 Sertifikalı Metroloji Çözümü')
  );
}

/**
 * Saves the certificate as "spc_kalite_raporu_{lot}.pdf". A failed chart capture only leaves the
 * chart out; a capability with non-numeric figures, or a failed render, raises.
 */
export async function exportSpcCertificatePdf(
  capability: CapabilityResult,
  metadata: SpcCertificateMetadata,
  chart?: HTMLElement | null,
): Promise<DownloadOutcome> {
  const checked = requireFiniteNumbers(capability, printedFields);
  const now = new Date();
  const image = chart ? await chartImage(chart) : null;
  return renderHtmlToPdf(
    spcCertificateHtml(checked, metadata, image, now),
    spcCertificateFileName(fieldText(metadata.lot)),
  );
}
