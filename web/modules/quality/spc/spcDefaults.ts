import { documentFromLines, sameDocument, type TextDocument } from '../../../shell/ui/textEditor/textDocument';
import type { SpcFormTexts } from '../../../shell/store';

/** The sample shown on a fresh visit, mm, in the order measured. */
export const defaultSpcMeasurements = [
  '30.005',
  '30.008',
  '29.998',
  '30.012',
  '30.002',
  '30.006',
  '30.010',
  '29.995',
  '30.003',
  '30.009',
  '30.004',
  '30.011',
  '29.999',
  '30.007',
  '30.001',
  '30.005',
  '30.008',
  '30.000',
  '30.006',
  '30.014',
  '30.002',
  '30.009',
  '29.997',
  '30.008',
  '30.004',
] as const;

/** The texts of the SPC form; the measurement box as the editor holds it, one value a line. */
/** The stored form texts, with the measurement list held by the editor as lines. */
export type SpcForm = Omit<SpcFormTexts, 'measurementsText'> & { measurements: TextDocument };

export const defaultSpcForm: SpcForm = {
  partName: 'Hassas Burç D30',
  nominal: '30.000',
  lsl: '29.980',
  usl: '30.021',
  measurements: documentFromLines(defaultSpcMeasurements),
};

/** Whether two forms hold the same four texts an analysis reads (the part name is not one). */
export function sameAnalysedTexts(a: SpcForm, b: SpcForm): boolean {
  return a.nominal === b.nominal && a.lsl === b.lsl && a.usl === b.usl && sameDocument(a.measurements, b.measurements);
}
