import { type RefObject, useLayoutEffect } from 'react';

/** Scrolls the list just far enough that its active entry shows whole; does nothing if it does. */
function revealActiveEntry(list: HTMLElement) {
  const entry = list.querySelector('[aria-current="page"]');
  if (!entry) return;
  const box = list.getBoundingClientRect();
  const shown = entry.getBoundingClientRect();
  if (shown.top < box.top) list.scrollTop -= box.top - shown.top;
  else if (shown.bottom > box.bottom) list.scrollTop += shown.bottom - box.bottom;
}

/**
 * Keeps the sidebar's active entry in sight: in a low window the entries scroll under the footer,
 * and a module opened from elsewhere (or clicked while half hidden) would stay half hidden.
 */
export function useActiveEntryInView(listRef: RefObject<HTMLElement | null>, activeTab: string): void {
  useLayoutEffect(() => {
    const list = listRef.current;
    if (list) revealActiveEntry(list);
  }, [listRef, activeTab]);

  useLayoutEffect(() => {
    const list = listRef.current;
    if (!list || typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(() => revealActiveEntry(list));
    observer.observe(list);
    return () => observer.disconnect();
  }, [listRef]);
}
