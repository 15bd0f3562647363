import { useCallback, useRef, useState } from 'react';
import { flushSync } from 'react-dom';
import { toast } from '../../../shell/toast';
import { analyzeForm } from './formAnalysis';
import { defaultSpcForm, sameAnalysedTexts, type SpcForm } from './spcDefaults';
import { runSpcAnalysis, type SpcAnalysisOutcome, type SpcResults } from './spcAnalysis';

/** The results of the last successful analysis and the four form texts it ran on. */
export interface SpcAnalysed {
  results: SpcResults;
  texts: SpcForm;
}

function silentDefaultAnalysis(): SpcAnalysed | null {
  const outcome = analyzeForm(defaultSpcForm);
  return outcome.ok ? { results: outcome.results, texts: defaultSpcForm } : null;
}

const successMessage = 'SPC Analizi başarıyla tamamlandı!';

/** Form texts and analysis results of one visit of the SPC view. */
export function useSpcAnalysis() {
  const [form, setForm] = useState<SpcForm>(defaultSpcForm);
  // The view opens with the silent analysis of its defaults already done.
  const [analysed, setAnalysed] = useState<SpcAnalysed | null>(silentDefaultAnalysis);
  const formRef = useRef(form);
  formRef.current = form;
  const analysedRef = useRef(analysed);
  analysedRef.current = analysed;

  const updateForm = useCallback((changes: Partial<SpcForm>) => {
    formRef.current = { ...formRef.current, ...changes };
    setForm(formRef.current);
  }, []);

  const applyOutcome = useCallback((outcome: SpcAnalysisOutcome, texts: SpcForm, notify: boolean) => {
    if (outcome.ok) {
      analysedRef.current = { results: outcome.results, texts };
      setAnalysed(analysedRef.current);
      if (notify) toast.success(successMessage);
    } else if (notify) {
      toast.error(outcome.message);
    }
    return outcome;
  }, []);

  /** The button's analysis of the form as it stands. */
  const analyseForm = useCallback(
    (notify: boolean) => applyOutcome(analyzeForm(formRef.current), formRef.current, notify),
    [applyOutcome],
  );

  /** An analysis of values handed in (caliper transfer, hand-over), paired with the texts written for them. */
  const analyseValues = useCallback(
    (values: number[], nominal: number, usl: number, lsl: number, texts: SpcForm, notify: boolean) =>
      applyOutcome(runSpcAnalysis(values, nominal, usl, lsl), texts, notify),
    [applyOutcome],
  );

  /**
   * The results that belong to the form as it stands: the last analysis when the four texts are
   * unchanged, else the button's analysis run now (its refusal shown as a toast, null returned).
   * The chart is redrawn before this resolves, so a capture shows the same analysis.
   */
  const resultsForCurrentForm = useCallback(async (): Promise<SpcResults | null> => {
    const current = analysedRef.current;
    if (current && sameAnalysedTexts(current.texts, formRef.current)) return current.results;
    const outcome = analyzeForm(formRef.current);
    if (!outcome.ok) {
      toast.error(outcome.message);
      return null;
    }
    flushSync(() => applyOutcome(outcome, formRef.current, false));
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    return outcome.results;
  }, [applyOutcome]);

  return { form, formRef, updateForm, analysed, analyseForm, analyseValues, resultsForCurrentForm };
}
