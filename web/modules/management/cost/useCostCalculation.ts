// The cost view's form and the result on show: every change recalculates at once.
import { useCallback, useState } from 'react';
import { evaluateCostForm, type CostQuotation } from './costCalculation';
import { defaultCostForm, type CostForm } from './costForm';

export interface CostState {
  form: CostForm;
  /** The last form that could be priced, with its result; a refused form leaves it on show. */
  quotation: CostQuotation | null;
  /** Why `form` gives no result; null when `quotation` is its own. */
  refusal: string | null;
}

/** The state after `changes`, priced anew. */
export function applyCostFormChanges(state: CostState, changes: Partial<CostForm>): CostState {
  const form = { ...state.form, ...changes };
  const evaluation = evaluateCostForm(form);
  return evaluation.ok
    ? { form, quotation: evaluation.result, refusal: null }
    : { form, quotation: state.quotation, refusal: evaluation.refusal };
}

const initialState = () => applyCostFormChanges({ form: defaultCostForm, quotation: null, refusal: null }, {});

export function useCostCalculation() {
  const [state, setState] = useState(initialState);
  const updateForm = useCallback(
    (changes: Partial<CostForm>) => setState((current) => applyCostFormChanges(current, changes)),
    [],
  );
  return { ...state, updateForm };
}
