import { useEffect } from 'react';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { useOwnedTimeouts } from '../../../shell/forms';
import { readFormLimits } from './formLimits';
import { documentFromLines, documentFromString } from '../../../shell/ui/textEditor/textDocument';
import { parseMeasurementDocument } from './measurementText';
import type { SpcForm } from './spcDefaults';
import { synthesizeMeasurements } from './synthesizeMeasurements';
import type { useSpcAnalysis } from './useSpcAnalysis';

// The hand-over's analysis comes after the silent analysis of the defaults and replaces it.
const handOverDelayMs = 50;

/** Applies the limits from the fit view and the records reopened from the archive. */
export function useSpcHandOvers(spc: ReturnType<typeof useSpcAnalysis>): void {
  const spcLimitsPayload = useAppStore((s) => s.spcLimitsPayload);
  const setSpcLimitsPayload = useAppStore((s) => s.setSpcLimitsPayload);
  const spcRestorePayload = useAppStore((s) => s.spcRestorePayload);
  const setSpcRestorePayload = useAppStore((s) => s.setSpcRestorePayload);
  const { formRef, updateForm, analyseValues } = spc;
  // The 50 ms delays die with the view.
  const later = useOwnedTimeouts();

  useEffect(() => {
    if (!spcLimitsPayload) return;
    const { partName, nominal, usl, lsl } = spcLimitsPayload;
    const measurements = synthesizeMeasurements(usl, lsl);
    updateForm({
      partName,
      nominal: nominal.toFixed(3),
      usl: usl.toFixed(3),
      lsl: lsl.toFixed(3),
      measurements: documentFromLines(measurements),
    });
    const texts: SpcForm = formRef.current;
    setSpcLimitsPayload(null);
    toast.info('Tolerans değerleri aktarıldı, analiz çalıştırılıyor.');
    later(() => analyseValues(measurements.map(Number), nominal, usl, lsl, texts, true), handOverDelayMs);
  }, [spcLimitsPayload, setSpcLimitsPayload, updateForm, formRef, analyseValues, later]);

  useEffect(() => {
    if (!spcRestorePayload) return;
    const { partName, nominal, usl, lsl, measurementsText } = spcRestorePayload;
    const measurements = documentFromString(measurementsText);
    updateForm({ partName, nominal, usl, lsl, measurements });
    const texts: SpcForm = formRef.current;
    const limits = readFormLimits(texts);
    const values = parseMeasurementDocument(measurements);
    setSpcRestorePayload(null);
    toast.success('Arşiv kaydı başarıyla yüklendi!');
    if (limits && values.length >= 2) {
      later(() => analyseValues(values, limits.nominal, limits.usl, limits.lsl, texts, false), handOverDelayMs);
    }
  }, [spcRestorePayload, setSpcRestorePayload, updateForm, formRef, analyseValues, later]);
}
