import { useCallback, useRef, useState } from 'react';

/**
 * The action, taking no new run while one is under way: a second click during a save would store
 * the record twice. `running` is for the button, which shows that it waits; the ref also holds back
 * a second click that comes before the page has drawn the disabled button.
 */
export function useOneAtATime(action: () => Promise<void>): { run: () => Promise<void>; running: boolean } {
  const underWay = useRef(false);
  const [running, setRunning] = useState(false);
  const run = useCallback(async () => {
    if (underWay.current) return;
    underWay.current = true;
    setRunning(true);
    try {
      await action();
    } finally {
      underWay.current = false;
      setRunning(false);
    }
  }, [action]);
  return { run, running };
}
