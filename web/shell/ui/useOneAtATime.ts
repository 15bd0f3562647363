import { useCallback, useRef, useState } from 'react';

/**
 * Clicks closer together than this make one gesture (ms): the common desktop double-click time,
 * above GTK's default of 400 ms. A longer time the user has set is seen through the click count.
 */
export const doubleClickMs = 500;

/**
 * What the guard reads of a click: the platform's count of quick clicks (2 for a double click's
 * second) and its time stamp (ms), the moment it was made: a busy page may handle it a good deal
 * later, and two clicks 250 ms apart can then reach the guard 500 ms apart.
 */
export type Press = Pick<UIEvent, 'detail' | 'timeStamp'>;

/**
 * The action, run once per deliberate press: a second click while it is under way, the second
 * click of a double click, or a click repeated within `doubleClickMs` of the one before would
 * store the record twice. A save takes some 40 ms, far less than a double click, so being under
 * way alone does not cover it. `running` is for the button, which shows that it waits; the ref
 * also holds back a click that comes before the page has drawn the disabled button.
 */
export function useOneAtATime(action: () => Promise<void>): {
  run: (press: Press) => Promise<void>;
  running: boolean;
} {
  const underWay = useRef(false);
  const lastPressAt = useRef(Number.NEGATIVE_INFINITY);
  const [running, setRunning] = useState(false);
  const run = useCallback(
    async (press: Press) => {
      const repeated = press.detail > 1 || press.timeStamp - lastPressAt.current < doubleClickMs;
      lastPressAt.current = press.timeStamp;
      if (underWay.current || repeated) return;
      underWay.current = true;
      setRunning(true);
      try {
        await action();
      } finally {
        underWay.current = false;
        setRunning(false);
      }
    },
    [action],
  );
  return { run, running };
}
