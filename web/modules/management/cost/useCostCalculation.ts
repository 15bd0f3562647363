import { useCallback, useState } from 'react';
import type { PartCostResult } from '../../../engine';
import { evaluateCostForm } from './costCalculation';
import { defaultCostForm, type CostForm } from './costForm';

interface Shown {
  form: CostForm;
  /** The last result a form gave; a refused form leaves it on show. */
  result: PartCostResult | null;
  /** Why `form` gives no result; null when `result` is its own. */
  refusal: string | null;
}

function shownFor(form: CostForm, previous: PartCostResult | null): Shown {
  const evaluation = evaluateCostForm(form);
  return 'result' in evaluation
    ? { form, result: evaluation.result, refusal: null }
    : { form, result: previous, refusal: evaluation.refusal };
}

/** The form texts and the result on show, recalculated on every change of any of them. */
export function useCostCalculation() {
  const [form, setForm] = useState(defaultCostForm);
  const [shown, setShown] = useState<Shown>(() => shownFor(form, null));
  let current = shown;
  // Recalculated while rendering, so a changed field and its figures appear in the same frame.
  if (shown.form !== form) {
    current = shownFor(form, shown.result);
    setShown(current);
  }

  const updateForm = useCallback((changes: Partial<CostForm>) => setForm((old) => ({ ...old, ...changes })), []);
  return { form, updateForm, result: current.result, refusal: current.refusal };
}
