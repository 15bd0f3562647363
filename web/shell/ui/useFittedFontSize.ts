// A KPI value must show whole: in a narrow card its font steps down, 1 px at a time, until the
// value fits its row, but never below 60 % of the card's own size; beyond that the ellipsis the
// card always had cuts it.
import { type RefObject, useLayoutEffect } from 'react';

const floorShare = 0.6;
const stepPx = 1;

const overflows = (element: HTMLElement) => element.scrollWidth > element.clientWidth;

function fitFontSize(row: HTMLElement, value: HTMLElement) {
  value.style.fontSize = '';
  const fullPx = Number.parseFloat(getComputedStyle(value).fontSize);
  if (!(fullPx > 0)) return;
  const floorPx = fullPx * floorShare;
  let sizePx = fullPx;
  while ((overflows(value) || overflows(row)) && sizePx > floorPx) {
    sizePx = Math.max(floorPx, sizePx - stepPx);
    value.style.fontSize = `${sizePx}px`;
  }
}

/** Fits the value element's font to its row, again whenever the text or the row's width changes. */
export function useFittedFontSize(
  rowRef: RefObject<HTMLElement | null>,
  valueRef: RefObject<HTMLElement | null>,
  text: string,
): void {
  useLayoutEffect(() => {
    const row = rowRef.current;
    if (!row || !valueRef.current) return;
    fitFontSize(row, valueRef.current);
    if (typeof ResizeObserver === 'undefined') return;
    // Only a new width can change the fit; the height follows the fixed line height.
    let width = row.clientWidth;
    const observer = new ResizeObserver(() => {
      if (row.clientWidth === width || !valueRef.current) return;
      width = row.clientWidth;
      fitFontSize(row, valueRef.current);
    });
    observer.observe(row);
    return () => observer.disconnect();
  }, [rowRef, valueRef, text]);
}
