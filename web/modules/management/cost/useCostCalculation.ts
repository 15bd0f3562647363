import { useCallback, useState } from 'react';
import type { PartCostResult } from '../../../engine';
import { evaluateCostForm } from './costCalculation';
import { defaultCostForm, type CostForm } from './costForm';

interface Shown {
  form: CostForm;
  /** The last result a form gave; a refused form leaves it on show. */
  result: PartCostResult | null;
}

function resultFor(form: CostForm, previous: PartCostResult | null): PartCostResult | null {
  const evaluation = evaluateCostForm(form);
  return 'result' in evaluation ? evaluation.result : previous;
}

/** The form texts and the result on show, recalculated on every change of any of them. */
export function useCostCalculation() {
  const [form, setForm] = useState(defaultCostForm);
  const [shown, setShown] = useState<Shown>(() => ({ form, result: resultFor(form, null) }));
  let result = shown.result;
  // Recalculated while rendering, so a changed field and its figures appear in the same frame.
  if (shown.form !== form) {
    result = resultFor(form, shown.result);
    setShown({ form, result });
  }

  const updateForm = useCallback((changes: Partial<CostForm>) => setForm((old) => ({ ...old, ...changes })), []);
  return { form, updateForm, result };
}
