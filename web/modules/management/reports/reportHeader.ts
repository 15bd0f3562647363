import type { ReportMetadata } from '../../../shell/store';

/** The four header texts this view edits; the operator's title and shift stay with the home view. */
export type ReportHeader = Pick<ReportMetadata, 'company' | 'operator' | 'machine' | 'lot'>;

export const reportHeaderFields: readonly { field: keyof ReportHeader; label: string }[] = [
  { field: 'company', label: 'Firma / İmalat Atölyesi Ünvanı' },
  { field: 'operator', label: 'Kalite Kontrol / Metroloji Sorumlusu' },
  { field: 'machine', label: 'CNC Tezgâh Kodu / İstasyon' },
  { field: 'lot', label: 'İş Emri / Parti / Lot No' },
];

/** A member missing from the stored record starts empty. */
export function headerFromMetadata(metadata: Partial<ReportMetadata>): ReportHeader {
  const text = (value: unknown) => (typeof value === 'string' ? value : '');
  return {
    company: text(metadata.company),
    operator: text(metadata.operator),
    machine: text(metadata.machine),
    lot: text(metadata.lot),
  };
}
