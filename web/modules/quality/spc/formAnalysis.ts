import { readFormLimits } from './formLimits';
import { parseMeasurementDocument } from './measurementText';
import type { SpcForm } from './spcDefaults';
import { refused, type Calculated } from '../../../shell/forms';
import { runSpcAnalysis, type SpcResults } from './spcAnalysis';

/** The analysis of the button: the form's own checks first, then the engine's. */
export function analyzeForm(form: SpcForm): Calculated<SpcResults> {
  const limits = readFormLimits(form);
  if (!limits) return refused('Lütfen geçerli nominal ve limit değerleri giriniz.');
  const values = parseMeasurementDocument(form.measurements);
  if (values.length < 2) return refused('Lütfen en az 2 adet geçerli ölçüm değeri giriniz.');
  return runSpcAnalysis(values, limits.nominal, limits.usl, limits.lsl);
}
