// Inputs and last accepted fit of one visit of the limits and fits view: every change recalculates.
import { useCallback, useState } from 'react';
import type { FitResult } from '../../../engine';
import { calculateFieldFit } from './fitCalculation';
import { defaultFitInputs, type FitInputs } from './fitInputs';

export interface FitState {
  inputs: FitInputs;
  /** The last accepted fit; a refused change (a diameter out of range) leaves it on show. */
  result: FitResult | null;
}

export function applyFitChanges(state: FitState, changes: Partial<FitInputs>): FitState {
  const inputs = { ...state.inputs, ...changes };
  const calculated = calculateFieldFit(inputs);
  return { inputs, result: calculated.ok ? calculated.result : state.result };
}

const initialState = () => applyFitChanges({ inputs: defaultFitInputs, result: null }, {});

export function useFitCalculation() {
  const [state, setState] = useState(initialState);
  const update = useCallback(
    (changes: Partial<FitInputs>) => setState((current) => applyFitChanges(current, changes)),
    [],
  );
  return { ...state, update };
}
