// Fields and results of one visit of the cutting data view: every change recalculates at once.
import { useCallback, useState } from 'react';
import type { ToolLifeResult } from '../../../engine';
import { calculateCutting, type CuttingOutcome } from './form/cuttingCalculation';
import { defaultCuttingFields, type CuttingFields } from './form/cuttingFields';
import { calculateFieldToolLife } from './toolLife/toolLifeCalculation';

export interface CuttingDataState {
  fields: CuttingFields;
  /** The last accepted cutting result; a refused change leaves it. */
  cutting: CuttingOutcome | null;
  toolLife: ToolLifeResult | null;
}

const cuttingInputs: ReadonlyArray<keyof CuttingFields> = [
  'mode',
  'materialKey',
  'diameter',
  'cuttingSpeed',
  'teeth',
  'feed',
  'depthAp',
  'widthAe',
  'efficiency',
];
const toolLifeInputs: ReadonlyArray<keyof CuttingFields> = [
  'cuttingSpeed',
  'toolType',
  'materialKey',
  'cuttingSecondsPerPart',
  'batchSize',
  'insertPrice',
  'edgesPerInsert',
];

const touches = (changes: Partial<CuttingFields>, inputs: ReadonlyArray<keyof CuttingFields>) =>
  inputs.some((name) => name in changes);

/** The state after `changes`: each calculation runs only when one of its inputs changed. */
export function applyFieldChanges(state: CuttingDataState, changes: Partial<CuttingFields>): CuttingDataState {
  const fields = { ...state.fields, ...changes };
  const cutting = touches(changes, cuttingInputs) ? (calculateCutting(fields) ?? state.cutting) : state.cutting;
  const toolLife = touches(changes, toolLifeInputs)
    ? (calculateFieldToolLife(fields) ?? state.toolLife)
    : state.toolLife;
  return { fields, cutting, toolLife };
}

function initialState(): CuttingDataState {
  const fields = defaultCuttingFields;
  return { fields, cutting: calculateCutting(fields), toolLife: calculateFieldToolLife(fields) };
}

export function useCuttingData() {
  const [state, setState] = useState(initialState);
  const update = useCallback(
    (changes: Partial<CuttingFields>) => setState((current) => applyFieldChanges(current, changes)),
    [],
  );
  return { ...state, update };
}
