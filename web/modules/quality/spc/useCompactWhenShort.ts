import { type RefObject, useLayoutEffect, useState } from 'react';
import { flushSync } from 'react-dom';
import { choosePanelLayout, regularLayout, type PanelLayout, type PanelSize } from './panelLayout';

const sizeOf = (panel: HTMLElement): PanelSize => ({
  widthPx: panel.offsetWidth,
  shownPx: panel.clientHeight,
  contentPx: panel.scrollHeight,
});

/**
 * True while the panel's regular layout needs more height than the panel has. It is measured
 * before the first paint, and again whenever the panel or one of its parts changes size (a
 * window resize, results that appear, a chart mode with a taller box). `parts` is to change
 * whenever the set of the panel's children does: each child is observed.
 */
export function useCompactWhenShort(panelRef: RefObject<HTMLElement | null>, parts: unknown): boolean {
  const [layout, setLayout] = useState<PanelLayout>(regularLayout);
  useLayoutEffect(() => {
    const panel = panelRef.current;
    if (!panel) return;
    const measure = () => {
      const size = sizeOf(panel);
      setLayout((current) => choosePanelLayout(current, size));
    };
    // Here the update is applied before the paint anyway.
    measure();
    if (typeof ResizeObserver === 'undefined') return;
    // A resize settles its layout before the frame is painted: a regular layout tried at a new
    // width and found too high is never shown.
    const observer = new ResizeObserver(() => flushSync(measure));
    observer.observe(panel);
    for (const part of panel.children) observer.observe(part);
    return () => observer.disconnect();
  }, [panelRef, layout.compact, parts]);
  return layout.compact;
}
