// The chosen thread, the typed spindle speed and their figures: every change recalculates at once.
import { useCallback, useState } from 'react';
import { defaultTappingSpeed, tappingAt, tappingFor, type Tapping } from './tapping';
import { buildThreadSpec, type ThreadSeries, type ThreadSpec } from './selectedThread';

export interface ThreadInputs {
  series: ThreadSeries;
  designation: string;
  speedText: string;
}

export interface ThreadState {
  inputs: ThreadInputs;
  thread: ThreadSpec;
  /** The figures of the last speed that gave some; a refused speed leaves them, with the reason in `refusal`. */
  tapping: Tapping;
  /** Why the speed on screen gives no figures; null while `tapping` is its own. */
  refusal: string | null;
}

const defaultThreadInputs: ThreadInputs = {
  series: 'coarse',
  designation: 'M8',
  speedText: String(defaultTappingSpeed),
};

export function applyThreadChanges(state: ThreadState, changes: Partial<ThreadInputs>): ThreadState {
  const inputs = { ...state.inputs, ...changes };
  const thread = buildThreadSpec(inputs.series, inputs.designation);
  const calculated = tappingFor(inputs.speedText, thread);
  return calculated.ok
    ? { inputs, thread, tapping: calculated.result, refusal: null }
    : { inputs, thread, tapping: state.tapping, refusal: calculated.refusal };
}

function initialState(): ThreadState {
  const thread = buildThreadSpec(defaultThreadInputs.series, defaultThreadInputs.designation);
  return { inputs: defaultThreadInputs, thread, tapping: tappingAt(defaultTappingSpeed, thread), refusal: null };
}

export function useThreadSelection() {
  const [state, setState] = useState(initialState);
  const update = useCallback(
    (changes: Partial<ThreadInputs>) => setState((current) => applyThreadChanges(current, changes)),
    [],
  );
  return { ...state, update };
}
