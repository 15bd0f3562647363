// The cost view's form and the result on show: every change recalculates at once.
import { useCallback, useState } from 'react';
import type { PartCostResult } from '../../../engine';
import { evaluateCostForm } from './costCalculation';
import { defaultCostForm, type CostForm } from './costForm';

export interface CostState {
  form: CostForm;
  /** The last result a form gave; a refused form leaves it on show. */
  result: PartCostResult | null;
  /** Why `form` gives no result; null when `result` is its own. */
  refusal: string | null;
}

/** The state after `changes`, priced anew. */
export function applyCostFormChanges(state: CostState, changes: Partial<CostForm>): CostState {
  const form = { ...state.form, ...changes };
  const evaluation = evaluateCostForm(form);
  return evaluation.ok
    ? { form, result: evaluation.result, refusal: null }
    : { form, result: state.result, refusal: evaluation.refusal };
}

const initialState = () => applyCostFormChanges({ form: defaultCostForm, result: null, refusal: null }, {});

export function useCostCalculation() {
  const [state, setState] = useState(initialState);
  const updateForm = useCallback(
    (changes: Partial<CostForm>) => setState((current) => applyCostFormChanges(current, changes)),
    [],
  );
  return { ...state, updateForm };
}
