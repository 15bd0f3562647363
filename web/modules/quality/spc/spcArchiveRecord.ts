import type { CapabilityResult } from '../../../engine';
import type { NewArchiveRecord } from '../../../shell/persistence/archive';
import { documentString } from '../../../shell/ui/textEditor/textDocument';
import type { SpcForm } from './spcDefaults';

/** Whole-number PPM display: halves round upward. */
export const ppmText = (ppmTotal: number) => String(Math.round(ppmTotal));

/** The archive record of an analysis, with the form texts it ran on. */
export function buildSpcArchiveRecord(form: SpcForm, capability: CapabilityResult): NewArchiveRecord {
  return {
    type: 'SPC',
    title: form.partName || 'İş Parçası',
    badge: `Cpk ${capability.cpk.toFixed(2)}`,
    summary: `N=${capability.sampleSize} ölçüm | Ort=${capability.mean.toFixed(3)} mm | PPM=${ppmText(capability.ppmTotal)}`,
    data: {
      partName: form.partName,
      nominal: form.nominal,
      usl: form.usl,
      lsl: form.lsl,
      measurementsText: documentString(form.measurements),
      result: capability,
    },
  };
}
