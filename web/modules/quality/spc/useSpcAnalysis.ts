import { useCallback, useMemo } from 'react';
import { flushSync } from 'react-dom';
import { useLatestState, type Calculated } from '../../../shell/forms';
import { toast } from '../../../shell/toast';
import { analyzeForm } from './formAnalysis';
import { sameAnalysedTexts, type SpcForm } from './spcDefaults';
import { runSpcAnalysis, type SpcResults } from './spcAnalysis';
import { applySpcAnalysis, applySpcFormChanges, initialSpcState } from './spcState';

const successMessage = 'SPC Analizi başarıyla tamamlandı!';

/** Form texts and analysis results of one visit of the SPC view. */
export function useSpcAnalysis() {
  // A caliper transfer and a hand-over analyse the form in the task that wrote it.
  const { state, latest, change } = useLatestState(initialSpcState);
  const formRef = useMemo(
    () => ({
      get current(): SpcForm {
        return latest.current.form;
      },
    }),
    [latest],
  );

  const updateForm = useCallback(
    (changes: Partial<SpcForm>) => change((current) => applySpcFormChanges(current, changes)),
    [change],
  );

  const applyOutcome = useCallback(
    (outcome: Calculated<SpcResults>, texts: SpcForm, notify: boolean) => {
      change((current) => applySpcAnalysis(current, outcome, texts));
      if (!notify) return outcome;
      if (outcome.ok) toast.success(successMessage);
      else toast.error(outcome.refusal);
      return outcome;
    },
    [change],
  );

  /** The button's analysis of the form as it stands. */
  const analyseForm = useCallback(
    (notify: boolean) => applyOutcome(analyzeForm(formRef.current), formRef.current, notify),
    [applyOutcome, formRef],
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
    const { form, analysed } = latest.current;
    if (analysed && sameAnalysedTexts(analysed.texts, form)) return analysed.results;
    const outcome = analyzeForm(form);
    if (!outcome.ok) {
      toast.error(outcome.refusal);
      return null;
    }
    flushSync(() => applyOutcome(outcome, form, false));
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    return outcome.result;
  }, [applyOutcome, latest]);

  return {
    form: state.form,
    formRef,
    updateForm,
    analysed: state.analysed,
    analyseForm,
    analyseValues,
    resultsForCurrentForm,
  };
}
