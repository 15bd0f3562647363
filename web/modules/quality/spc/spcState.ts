// The SPC view's form and its last analysis: typing changes the form only; an analysis runs on an
// explicit action (the button, a caliper transfer, a hand-over) and is applied here.
import type { Calculated } from '../../../shell/forms';
import { analyzeForm } from './formAnalysis';
import { defaultSpcForm, type SpcForm } from './spcDefaults';
import type { SpcResults } from './spcAnalysis';

/** The results of the last successful analysis and the four form texts it ran on. */
export interface SpcAnalysed {
  results: SpcResults;
  texts: SpcForm;
}

export interface SpcState {
  form: SpcForm;
  analysed: SpcAnalysed | null;
}

export function applySpcFormChanges(state: SpcState, changes: Partial<SpcForm>): SpcState {
  return { ...state, form: { ...state.form, ...changes } };
}

/** A refused analysis leaves the last results on show. */
export function applySpcAnalysis(state: SpcState, analysis: Calculated<SpcResults>, texts: SpcForm): SpcState {
  return analysis.ok ? { ...state, analysed: { results: analysis.result, texts } } : state;
}

/** The view opens with the silent analysis of its defaults already done. */
export function initialSpcState(): SpcState {
  return applySpcAnalysis({ form: defaultSpcForm, analysed: null }, analyzeForm(defaultSpcForm), defaultSpcForm);
}
