// FAI first-article protocol: the checklist verdicts and the series-production decision.
import { formatDocumentDate } from '../documentDate';
import { faiProtocolFileName } from '../fileNames';
import type { DownloadOutcome } from '../../shell/download';
import { renderHtmlToPdf } from '../pdfPipeline';
import { defaultReportMetadata } from '../../shell/store/reportMetadata';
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

export type FaiProtocolHeader = DocumentHeader;

export interface FaiChecklistEntry {
  id: number | string;
  text: string;
  done: boolean;
}

function checklistTable(items: readonly FaiChecklistEntry[]): string {
  const cell = 'border:1px solid #cbd5e1;padding:7px 10px;';
  // DejaVu Sans stands in for Segoe UI here and is wider: a badge must not break over two lines.
  const badge = 'font-weight:700;font-size:10px;padding:3px 8px;border-radius:4px;white-space:nowrap;';
  const rows = items.map((item, index) => {
    const verdict = item.done
      ? `<span style="${badge}color:#15803d;background:#dcfce7;">UYGUN (PASS)</span>`
      : `<span style="${badge}color:#b91c1c;background:#fee2e2;">RED / UYGUNSUZ</span>`;
    return (
      `<tr style="background:${index % 2 === 0 ? '#ffffff' : '#f8fafc'};">` +
      `<td style="${cell}text-align:center;font-weight:700;width:40px;">${text(String(item.id))}</td>` +
      `<td style="${cell}color:#1e293b;">${text(fieldText(item.text))}</td>` +
      `<td style="${cell}text-align:center;width:100px;">${verdict}</td></tr>`
    );
  });
  return (
    `<table style="${tableStyle(24)}">` +
    `<tr style="background:#0284c7;">` +
    `<th style="${headingCellStyle}text-align:center;">No</th>` +
    `<th style="${headingCellStyle}text-align:left;">Kontrol Kriteri ve Süreç Doğrulama Maddesi</th>` +
    `<th style="${headingCellStyle}text-align:center;">Denetim Sonucu</th></tr>` +
    rows.join('') +
    `</table>`
  );
}

function decisionBadge(approved: boolean, done: number, total: number): string {
  const box = 'display:inline-block;padding:6px 12px;border-radius:8px;font-weight:700;';
  return approved
    ? `<span style="${box}font-size:11px;color:#15803d;background:#dcfce7;border:1px solid #86efac;">✓ SERİ ÜRETİM ONAYLANDI (${done}/${total})</span>`
    : `<span style="${box}font-size:10px;color:#b91c1c;background:#fee2e2;border:1px solid #fca5a5;">✕ SERİ ÜRETİM ONAYLANMADI (${done}/${total})</span>` +
        `<div style="font-size:9px;font-weight:600;color:#b91c1c;margin-top:4px;">Eksik maddeler tamamlanmadan üretime geçilemez!</div>`;
}

function signOffTable(header: FaiProtocolHeader, approved: boolean, done: number, total: number): string {
  const cell = (width: number, align = '') =>
    `style="width:${width}%;vertical-align:top;border-top:1px solid #cbd5e1;padding-top:10px;${align}"`;
  const signLine = `İmza: ${'_'.repeat(23)}`;
  return (
    `<table style="width:100%;border-collapse:collapse;font-size:11px;margin-top:24px;"><tr>` +
    `<td ${cell(33)}><b>Kalite Kontrol Teknikeri:</b><br />${text(fieldOr(header.operator, 'Kalite Sorumlusu'))}<br /><br />${signLine}</td>` +
    `<td ${cell(33)}><b>İmalat / Vardiya Şefi:</b><br />Üretim Yönetimi<br /><br />${signLine}</td>` +
    `<td ${cell(34, 'text-align:right;')}><b>Seri Üretim Başlatma Kararı:</b><br /><br />${decisionBadge(approved, done, total)}</td>` +
    `</tr></table>`
  );
}

export function faiProtocolHtml(header: FaiProtocolHeader, items: readonly FaiChecklistEntry[], now: Date): string {
  const done = items.filter((item) => item.done === true).length;
  const total = items.length;
  const approved = total > 0 && done === total;
  const status = approved ? '<b style="color:#16a34a;">ONAYLI</b>' : '<b style="color:#dc2626;">BEKLEMEDE</b>';
  return (
    headerBand({
      company: header.company,
      title: 'FAI (FIRST ARTICLE INSPECTION) İLK PARÇA ONAY PROTOKOLÜ',
      lines: [
        ['Protokol Tarihi:', text(formatDocumentDate(now))],
        ['Kalite Standartı:', 'AS9102 Rev B / ISO 9001'],
        ['Rapor Durumu:', status],
      ],
      gapBelowPx: 18,
    }) +
    `<table style="${tableStyle(18)}">` +
    firstInfoRow([
      ['İş Emri / Parti / Lot No:', text(fieldOr(header.lot, defaultReportMetadata.lot)), 'font-weight:600;'],
      ['CNC Tezgâh Kodu:', text(fieldOr(header.machine, defaultReportMetadata.machine)), 'font-weight:600;'],
    ]) +
    `<tr>${infoLabel('Kalite Kontrol Denetmeni:')}${infoValue(text(fieldOr(header.operator, 'Metroloji Birimi')))}` +
    `${infoLabel('Muayene Tipi:')}${infoValue('Seri İmalat Öncesi İlk Parça Doğrulama')}</tr>` +
    `</table>` +
    checklistTable(items) +
    signOffTable(header, approved, done, total) +
    footerLine('Doğrulama ve FAI Protokol Sistemi: ', 'AS9102 Rev B & ISO 9001 Dijital Süreç Denetimi')
  );
}

/** Saves the protocol as "fai_muayene_protokolu_{lot}.pdf" ("lot" when the lot is empty). */
export async function exportFaiProtocolPdf(
  header: FaiProtocolHeader,
  items: readonly FaiChecklistEntry[],
): Promise<DownloadOutcome> {
  return renderHtmlToPdf(faiProtocolHtml(header, items, new Date()), faiProtocolFileName(fieldText(header.lot)));
}
