// Fields and results of one visit of the cutting data view: every change recalculates at once.
import { useCallback, useState } from 'react';
import type { ToolLifeResult } from '../../../engine';
import { showableMachineEnergy, type MachineEnergy } from './energy/machineEnergy';
import { calculateCutting, type CuttingOutcome } from './form/cuttingCalculation';
import { defaultCuttingFields, type CuttingFields } from './form/cuttingFields';
import { calculateFieldToolLife } from './toolLife/toolLifeCalculation';

/** Why the fields on screen give a block no figures of its own; null while its figures are theirs. */
export interface CuttingRefusals {
  cutting: string | null;
  toolLife: string | null;
  energy: string | null;
}

export interface CuttingDataState {
  fields: CuttingFields;
  /** The last accepted results; a refused change leaves them, with the reason in `refusals`. */
  cutting: CuttingOutcome | null;
  toolLife: ToolLifeResult | null;
  energy: MachineEnergy | null;
  refusals: CuttingRefusals;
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
const energyInputs: ReadonlyArray<keyof CuttingFields> = ['idlePower', 'electricityPrice', 'cuttingSecondsPerPart'];

const touches = (changes: Partial<CuttingFields>, inputs: ReadonlyArray<keyof CuttingFields>) =>
  inputs.some((name) => name in changes);

/** The state after `changes`: each calculation runs only when one of its inputs changed. */
export function applyFieldChanges(state: CuttingDataState, changes: Partial<CuttingFields>): CuttingDataState {
  const fields = { ...state.fields, ...changes };
  const refusals = { ...state.refusals };
  let { cutting, toolLife, energy } = state;
  if (touches(changes, cuttingInputs)) {
    const calculated = calculateCutting(fields);
    refusals.cutting = calculated.ok ? null : calculated.refusal;
    if (calculated.ok) cutting = calculated.result;
  }
  if (touches(changes, toolLifeInputs)) {
    const calculated = calculateFieldToolLife(fields);
    refusals.toolLife = calculated.ok ? null : calculated.refusal;
    if (calculated.ok) toolLife = calculated.result;
  }
  // The energy follows the cutting power, so it is worked out anew for each new cutting result.
  if (cutting && (cutting !== state.cutting || touches(changes, energyInputs))) {
    const calculated = showableMachineEnergy(cutting.result.powerKw, fields);
    refusals.energy = calculated.ok ? null : calculated.refusal;
    if (calculated.ok) energy = calculated.result;
  }
  return { fields, cutting, toolLife, energy, refusals };
}

function initialState(): CuttingDataState {
  const empty: CuttingDataState = {
    fields: defaultCuttingFields,
    cutting: null,
    toolLife: null,
    energy: null,
    refusals: { cutting: null, toolLife: null, energy: null },
  };
  // Every field counts as changed, so each calculation runs once on the defaults.
  return applyFieldChanges(empty, defaultCuttingFields);
}

export function useCuttingData() {
  const [state, setState] = useState(initialState);
  const update = useCallback(
    (changes: Partial<CuttingFields>) => setState((current) => applyFieldChanges(current, changes)),
    [],
  );
  return { ...state, update };
}
