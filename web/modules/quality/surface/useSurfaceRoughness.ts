// Inputs and last accepted result of one visit of the surface roughness view.
import { useCallback, useState } from 'react';
import { calculateSurfaceOutcome, type NoseRadius, type SurfaceOutcome } from './surfaceCalculation';

export interface SurfaceInputs {
  radius: NoseRadius;
  feed: string;
  target: string;
}

interface SurfaceState {
  inputs: SurfaceInputs;
  outcome: SurfaceOutcome | null;
}

export const defaultSurfaceInputs: SurfaceInputs = { radius: 0.8, feed: '0.15', target: '1.6' };

function withInputs(state: SurfaceState, changes: Partial<SurfaceInputs>): SurfaceState {
  const inputs = { ...state.inputs, ...changes };
  const outcome = calculateSurfaceOutcome(inputs.radius, inputs.feed, inputs.target, state.outcome) ?? state.outcome;
  return { inputs, outcome };
}

export function useSurfaceRoughness() {
  const [state, setState] = useState<SurfaceState>(() =>
    withInputs({ inputs: defaultSurfaceInputs, outcome: null }, {}),
  );
  const update = useCallback(
    (changes: Partial<SurfaceInputs>) => setState((current) => withInputs(current, changes)),
    [],
  );
  return { ...state, update };
}
