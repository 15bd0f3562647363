// Inputs and last accepted figures of one visit of the surface roughness view.
import { useCallback, useState } from 'react';
import { calculateSurfaceOutcome, maxFeedForTarget, type NoseRadius, type SurfaceOutcome } from './surfaceCalculation';

export interface SurfaceInputs {
  radius: NoseRadius;
  feed: string;
  target: string;
}

/** The largest feed for the target on show, and why the inputs give none when it is an earlier one. */
export interface SafeFeed {
  maxFeed: number;
  refusal: string | null;
}

interface SurfaceState {
  inputs: SurfaceInputs;
  /** The last accepted chart and cards. */
  outcome: SurfaceOutcome | null;
  /** Why the inputs on screen give no outcome; null when `outcome` is theirs. */
  refusal: string | null;
  safeFeed: SafeFeed | null;
}

export const defaultSurfaceInputs: SurfaceInputs = { radius: 0.8, feed: '0.15', target: '1.6' };

function withInputs(state: SurfaceState, changes: Partial<SurfaceInputs>): SurfaceState {
  const inputs = { ...state.inputs, ...changes };
  const calculated = calculateSurfaceOutcome(inputs.radius, inputs.feed, inputs.target, state.outcome);
  // The safe feed needs no feed: it follows radius and target even while the feed is refused.
  const maxFeed = maxFeedForTarget(inputs.radius, inputs.target);
  const safeFeed = maxFeed.ok
    ? { maxFeed: maxFeed.result, refusal: null }
    : state.safeFeed && { maxFeed: state.safeFeed.maxFeed, refusal: maxFeed.refusal };
  return {
    inputs,
    outcome: calculated.ok ? calculated.result : state.outcome,
    refusal: calculated.ok ? null : calculated.refusal,
    safeFeed,
  };
}

export function useSurfaceRoughness() {
  const [state, setState] = useState<SurfaceState>(() =>
    withInputs({ inputs: defaultSurfaceInputs, outcome: null, refusal: null, safeFeed: null }, {}),
  );
  const update = useCallback(
    (changes: Partial<SurfaceInputs>) => setState((current) => withInputs(current, changes)),
    [],
  );
  return { ...state, update };
}
