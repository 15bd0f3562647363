// Pieces that every document shares: the header band, table cells, the footer line and the
// rules for inserting values. Values go in through `text`; the rest is the template's own markup.
import { escapeHtml } from '../escapeHtml';
import { defaultReportMetadata, type ReportMetadata } from '../../shell/store/reportMetadata';

/**
 * The header data a document reads: the report metadata's fields, each possibly missing or not
 * text in stored data.
 */
export type DocumentHeader = Partial<Pick<ReportMetadata, 'company' | 'operator' | 'machine' | 'lot'>>;

/** A header-data field as text; a missing or non-text field counts as empty. */
export function fieldText(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

export function fieldOr(value: unknown, fallback: string): string {
  return fieldText(value) || fallback;
}

export const text = escapeHtml;

/**
 * Upper-cased character by character with the language-independent mapping (i and ı both give
 * I), before escaping, so that character references are not changed.
 */
export function firmHeading(company: unknown): string {
  return text(fieldOr(company, defaultReportMetadata.company).toUpperCase());
}

export interface HeaderBand {
  company: unknown;
  title: string;
  /** Right-hand lines: a label with its colon, and the value as markup. */
  lines: [label: string, valueHtml: string][];
  gapBelowPx: number;
}

export function headerBand({ company, title, lines, gapBelowPx }: HeaderBand): string {
  const rightLines = lines.map(([label, valueHtml]) => `<div><b>${text(label)}</b> ${valueHtml}</div>`).join('');
  return (
    `<div style="display:flex;justify-content:space-between;align-items:flex-start;` +
    `border-bottom:2px solid #0284c7;padding-bottom:14px;margin-bottom:${gapBelowPx}px;">` +
    `<div><h1 style="margin:0;font-size:18px;font-weight:800;color:#0f172a;">${firmHeading(company)}</h1>` +
    `<div style="font-size:12px;font-weight:700;color:#0284c7;margin-top:4px;">${text(title)}</div></div>` +
    `<div style="text-align:right;font-size:10px;color:#64748b;">${rightLines}</div></div>`
  );
}

export const tableStyle = (gapBelowPx: number) =>
  `width:100%;border-collapse:collapse;font-size:11px;margin-bottom:${gapBelowPx}px;`;

const infoCellBox = 'border:1px solid #cbd5e1;padding:6px 10px;';

/** A caption cell of an information table. */
export function infoLabel(label: string, style = ''): string {
  return `<th style="${infoCellBox}text-align:left;${style}">${text(label)}</th>`;
}

export function infoValue(valueHtml: string, style = ''): string {
  return `<td style="${infoCellBox}${style}">${valueHtml}</td>`;
}

/** The first row of an information table: four columns of 25 % on #f1f5f9. */
export function firstInfoRow(cells: [label: string, valueHtml: string, valueStyle?: string][]): string {
  const quarter = 'width:25%;';
  const html = cells.map(([label, value, style = '']) => infoLabel(label, quarter) + infoValue(value, quarter + style));
  return `<tr style="background:#f1f5f9;">${html.join('')}</tr>`;
}

export const headingCellStyle = 'background:#0284c7;color:#ffffff;border:1px solid #0284c7;padding:8px;';

export function footerLine(leftLabel: string, rightText: string): string {
  return (
    `<div style="margin-top:28px;padding-top:8px;border-top:1px dashed #cbd5e1;font-size:9px;color:#94a3b8;` +
    `display:flex;justify-content:space-between;">` +
    `<span>${text(leftLabel)}<b>Zorv Meridex</b></span><span>${text(rightText)}</span></div>`
  );
}
