import { useCallback, useEffect, useState, type UIEvent } from 'react';

/** Cards drawn at first and added per step; a program that leaves its stroke range can give one per line. */
const revealStep = 40;
/** Distance from the bottom of the list (px) at which the next cards are drawn. */
const revealMarginPx = 200;

/** How many of a long list to draw: a first batch, more as the list is scrolled towards its end. */
export function useRevealedCount(total: number, resetKey: unknown) {
  const [shown, setShown] = useState(revealStep);
  useEffect(() => setShown(revealStep), [resetKey]);
  const onScroll = useCallback(
    (event: UIEvent<HTMLElement>) => {
      const list = event.currentTarget;
      if (list.scrollTop + list.clientHeight >= list.scrollHeight - revealMarginPx) {
        setShown((count) => (count < total ? count + revealStep : count));
      }
    },
    [total],
  );
  return { shown: Math.min(shown, total), onScroll };
}
