import { useWindowedRows, type WindowingMeasures } from '../../../../shell/ui/windowing/useWindowedRows';

/** Height of a card before it is measured (px): a stroke card at the panel's width in chromium. */
export const estimatedRowPx = 165;
/** Space between two cards (px), the list's gap-2. */
export const rowGapPx = 8;

const measures: WindowingMeasures = {
  estimatedRowPx,
  rowGapPx,
  overscanRows: 3,
  // The list's max-h-56 (px), used until the list has been laid out.
  fallbackViewportPx: 224,
};

/** The diagnostic cards to draw: those near the visible part of the list; a new analysis starts from estimates. */
export function useDiagnosticRows(list: { readonly length: number }) {
  return useWindowedRows<HTMLUListElement>(list, measures);
}
