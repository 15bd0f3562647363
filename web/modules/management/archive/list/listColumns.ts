import { useSyncExternalStore } from 'react';
import { fittingColumns } from '../../../../shell/ui/tileColumns';

/** Card columns at the window's width: one below 768 px, two from 768 px, three from 1024 px. */
export function gridColumnsAt(widthPx: number): number {
  if (widthPx >= 1024) return 3;
  return widthPx >= 768 ? 2 : 1;
}

// A card's top row holds icon, type, date and badge side by side; narrower, the date is cut away.
const readableCardPx = 320;
const cardGapPx = 14;

/** The window's columns, fewer where the list (the sidebar open) is too narrow for whole cards. */
export function listColumns(windowWidthPx: number, listWidthPx: number): number {
  return fittingColumns({
    maxColumns: gridColumnsAt(windowWidthPx),
    widthPx: listWidthPx,
    minTilePx: readableCardPx,
    gapPx: cardGapPx,
  });
}

function subscribe(onChange: () => void): () => void {
  window.addEventListener('resize', onChange);
  return () => window.removeEventListener('resize', onChange);
}

export function useWindowWidth(): number {
  return useSyncExternalStore(subscribe, () => window.innerWidth);
}
