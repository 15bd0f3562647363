// Keeps a KPI value's font fitted to its row: after every new text, and whenever the row's width
// changes (a window resize, the sidebar). One observer serves every card, so the cards that a
// resize narrows are refitted in one pass.
import { type RefObject, useLayoutEffect } from 'react';
import { fitFontSizes, scheduleFontFit, type FitTarget } from './fitFontSizes';

type CurrentTarget = () => FitTarget | null;

const watched = new Map<Element, { width: number; current: CurrentTarget }>();
let observer: ResizeObserver | undefined;

function onResize(entries: ResizeObserverEntry[]) {
  const targets: FitTarget[] = [];
  for (const entry of entries) {
    const watch = watched.get(entry.target);
    // Only a new width can change the fit; the height follows the fixed line height.
    if (!watch || entry.contentRect.width === watch.width) continue;
    watch.width = entry.contentRect.width;
    const target = watch.current();
    if (target) targets.push(target);
  }
  if (targets.length > 0) fitFontSizes(targets);
}

function watchWidth(row: HTMLElement, current: CurrentTarget): () => void {
  if (typeof ResizeObserver === 'undefined') return () => undefined;
  observer ??= new ResizeObserver(onResize);
  watched.set(row, { width: row.getBoundingClientRect().width, current });
  observer.observe(row);
  return () => {
    watched.delete(row);
    observer?.unobserve(row);
  };
}

export function useFittedFontSize(
  rowRef: RefObject<HTMLElement | null>,
  valueRef: RefObject<HTMLElement | null>,
  text: string,
): void {
  useLayoutEffect(() => {
    const row = rowRef.current;
    const value = valueRef.current;
    if (row && value) scheduleFontFit({ row, value });
  }, [rowRef, valueRef, text]);

  useLayoutEffect(() => {
    const row = rowRef.current;
    if (!row) return;
    return watchWidth(row, () => (valueRef.current ? { row, value: valueRef.current } : null));
  }, [rowRef, valueRef]);
}
