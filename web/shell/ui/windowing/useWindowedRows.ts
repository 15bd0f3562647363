import { useCallback, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { RowOffsets } from './rowOffsets';

export interface WindowingMeasures {
  /** Height of a row before it is measured (px). */
  estimatedRowPx: number;
  /** Space between two rows (px). */
  rowGapPx: number;
  /** Rows drawn beyond each edge of the visible part, so a short scroll shows no blank. */
  overscanRows: number;
  /** Height of the scrolled box until it has been laid out (px). */
  fallbackViewportPx: number;
}

/**
 * Which rows of a long scrolled list to draw: those in view plus a few beyond each edge, with the
 * space of the others kept as padding so the scroll bar stays true. Drawn rows are measured when
 * the drawn range changes and replace the estimate; another list starts from estimates again.
 * The rows element's children must be the drawn rows, in order.
 */
export function useWindowedRows<Rows extends HTMLElement>(
  list: { readonly length: number },
  measures: WindowingMeasures,
) {
  const { estimatedRowPx, rowGapPx, overscanRows, fallbackViewportPx } = measures;
  const count = list.length;
  const offsets = useMemo(
    () => new RowOffsets(list.length, estimatedRowPx + rowGapPx),
    [list, estimatedRowPx, rowGapPx],
  );
  const viewportRef = useRef<HTMLDivElement>(null);
  const rowsRef = useRef<Rows>(null);
  const [view, setView] = useState({ top: 0, height: fallbackViewportPx });
  const [, setMeasuredVersion] = useState(0);
  // Scrolled to the very end: stays there when the last rows turn out taller than estimated.
  const pinnedToEnd = useRef(false);

  const start = Math.max(0, offsets.rowAt(view.top) - overscanRows);
  const end = Math.min(count, offsets.rowAt(view.top + view.height) + 1 + overscanRows);

  const readView = useCallback(() => {
    const viewport = viewportRef.current;
    if (!viewport) return;
    const top = viewport.scrollTop;
    const height = viewport.clientHeight || fallbackViewportPx;
    setView((old) => (old.top === top && old.height === height ? old : { top, height }));
  }, [fallbackViewportPx]);

  const onScroll = useCallback(() => {
    const viewport = viewportRef.current;
    if (viewport) pinnedToEnd.current = viewport.scrollTop + viewport.clientHeight >= viewport.scrollHeight - 1;
    readView();
  }, [readView]);

  useLayoutEffect(() => {
    let corrected = false;
    Array.from(rowsRef.current?.children ?? []).forEach((row, index) => {
      const height = row.getBoundingClientRect().height;
      // An element that is not laid out (0 px) keeps the estimate.
      if (height > 0 && Math.abs(offsets.sizeOf(start + index) - (height + rowGapPx)) > 0.5) {
        offsets.setSize(start + index, height + rowGapPx);
        corrected = true;
      }
    });
    if (corrected) setMeasuredVersion((version) => version + 1);
    // The browser may move the scroll position itself, as when a shorter list clamps it.
    readView();
  }, [offsets, start, end, readView, rowGapPx]);

  const padTop = offsets.offsetOf(start);
  const padBottom = offsets.offsetOf(count) - offsets.offsetOf(end);
  useLayoutEffect(() => {
    const viewport = viewportRef.current;
    if (viewport && pinnedToEnd.current && end === count) viewport.scrollTop = viewport.scrollHeight;
  });

  return { viewportRef, rowsRef, onScroll, start, end, padTop, padBottom };
}
