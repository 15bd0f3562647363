import { type RefObject, useLayoutEffect } from 'react';

function contentWidth(element: HTMLElement): number {
  const style = getComputedStyle(element);
  return (
    element.clientWidth - Number.parseFloat(style.paddingLeft || '0') - Number.parseFloat(style.paddingRight || '0')
  );
}

/** Reports the element's content width (CSS px) before its first paint and after every change. */
export function useObservedWidth(ref: RefObject<HTMLElement | null>, onWidth: (widthPx: number) => void): void {
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    onWidth(contentWidth(element));
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(([entry]) => onWidth(entry.contentRect.width));
    observer.observe(element);
    return () => observer.disconnect();
  }, [ref, onWidth]);
}
