import { defaultOperatorName } from '../settings';

/** Report header and operator/station profile; every field is free text. */
export interface ReportMetadata {
  company: string;
  operator: string;
  operatorTitle: string;
  machine: string;
  lot: string;
  shift: string;
}

// Member order is the order in which the metadata is written to storage.
export const defaultReportMetadata: Readonly<ReportMetadata> = Object.freeze({
  company: 'Duvrek Talaşlı İmalat Sanayi A.Ş.',
  operator: defaultOperatorName,
  operatorTitle: 'Metroloji & CNC Sorumlusu',
  machine: 'CNC-MILL-01',
  lot: 'LOT-2026-X1',
  shift: 'Vardiya 1 (Gündüz)',
});

export const reportMetadataFields = Object.keys(defaultReportMetadata) as (keyof ReportMetadata)[];
