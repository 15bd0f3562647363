// Ends a phase of a CSS animation (an exit, an entrance) when the element's own animation ends.
// The phase also ends `backstopMs` after it began when no event comes: a page that is not shown
// runs no animations, and a cancelled animation ends without `animationend`.
import { type RefObject, useEffect } from 'react';

export function useOwnAnimationEnd(
  elementRef: RefObject<HTMLElement | null>,
  active: boolean,
  onEnd: () => void,
  backstopMs: number,
): void {
  // Runs after every render, so the listeners always call the latest `onEnd`.
  useEffect(() => {
    const element = elementRef.current;
    if (!element || !active) return;
    // Animations inside the element bubble up to it; only its own end the phase.
    const onAnimationEnd = (event: Event) => event.target === element && onEnd();
    element.addEventListener('animationend', onAnimationEnd);
    element.addEventListener('animationcancel', onAnimationEnd);
    const backstop = setTimeout(onEnd, backstopMs);
    return () => {
      element.removeEventListener('animationend', onAnimationEnd);
      element.removeEventListener('animationcancel', onAnimationEnd);
      clearTimeout(backstop);
    };
  });
}
