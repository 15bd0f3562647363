// Ends a phase of a CSS animation (an exit, an entrance) when the element's own animation ends.
// The phase also ends `backstopMs` after it began when no event comes: a page that is not shown
// runs no animations, and a cancelled animation ends without `animationend`.
import { type RefObject, useLayoutEffect, useRef } from 'react';

/** `phase` names the running phase (null: none); a new name starts a new phase and its backstop. */
export function useOwnAnimationEnd(
  elementRef: RefObject<HTMLElement | null>,
  phase: string | null,
  onEnd: () => void,
  backstopMs: number,
): void {
  const latestOnEnd = useRef(onEnd);
  latestOnEnd.current = onEnd;
  // Before the first frame of the phase, so its animation cannot end unheard; renders during the
  // phase neither restart the backstop nor miss an event.
  useLayoutEffect(() => {
    const element = elementRef.current;
    if (!element || phase === null) return;
    const end = () => latestOnEnd.current();
    // Animations inside the element bubble up to it; only its own end the phase.
    const onAnimationEnd = (event: Event) => event.target === element && end();
    element.addEventListener('animationend', onAnimationEnd);
    element.addEventListener('animationcancel', onAnimationEnd);
    const backstop = setTimeout(end, backstopMs);
    return () => {
      element.removeEventListener('animationend', onAnimationEnd);
      element.removeEventListener('animationcancel', onAnimationEnd);
      clearTimeout(backstop);
    };
  }, [elementRef, phase, backstopMs]);
}
