// The chosen thread, the typed spindle speed and their figures: every change recalculates at once.
import { useCallback, useState } from 'react';
import { synchronousFeed, tappingSpeedRpm } from './tapping';
import { buildThreadSpec, type ThreadSeries, type ThreadSpec } from './selectedThread';

export interface ThreadInputs {
  series: ThreadSeries;
  designation: string;
  speedText: string;
}

export interface ThreadState {
  inputs: ThreadInputs;
  thread: ThreadSpec;
  /** rev/min used: the typed speed, or its fallback. */
  speedRpm: number;
  /** mm/min */
  feed: number;
}

const defaultThreadInputs: ThreadInputs = { series: 'coarse', designation: 'M8', speedText: '400' };

function stateFor(inputs: ThreadInputs): ThreadState {
  const thread = buildThreadSpec(inputs.series, inputs.designation);
  const speedRpm = tappingSpeedRpm(inputs.speedText, thread);
  return { inputs, thread, speedRpm, feed: synchronousFeed(speedRpm, thread) };
}

export function applyThreadChanges(state: ThreadState, changes: Partial<ThreadInputs>): ThreadState {
  return stateFor({ ...state.inputs, ...changes });
}

export function useThreadSelection() {
  const [state, setState] = useState(() => stateFor(defaultThreadInputs));
  const update = useCallback(
    (changes: Partial<ThreadInputs>) => setState((current) => applyThreadChanges(current, changes)),
    [],
  );
  return { ...state, update };
}
