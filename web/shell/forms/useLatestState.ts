import { useCallback, useRef, useState } from 'react';

/**
 * A view's state changed only through pure functions of the current state, with the latest state
 * readable at once: an action run in the same task as a change (a hand-over, a fix right after an
 * edit) sees what the change left before React renders it.
 */
export function useLatestState<State>(initial: () => State) {
  const [state, setState] = useState(initial);
  const latest = useRef(state);
  const change = useCallback((next: (current: State) => State) => {
    latest.current = next(latest.current);
    setState(latest.current);
  }, []);
  return { state, latest, change };
}
