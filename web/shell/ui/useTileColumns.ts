import { type RefObject, useLayoutEffect, useState } from 'react';
import { tileColumns } from './tileColumns';

const remPx = () => Number.parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;

/** The columns of a tile row, measured before its first paint and again whenever its width changes. */
export function useTileColumns(
  rowRef: RefObject<HTMLElement | null>,
  tiles: number,
  maxColumns: number,
  minTileRem: number,
): number {
  const [columns, setColumns] = useState(() => tileColumns(tiles, { maxColumns, widthPx: 0, minTilePx: 0, gapPx: 0 }));
  useLayoutEffect(() => {
    const row = rowRef.current;
    if (!row) return;
    const measure = () => {
      const gapPx = Number.parseFloat(getComputedStyle(row).columnGap) || 0;
      const widthPx = row.getBoundingClientRect().width;
      setColumns(tileColumns(tiles, { maxColumns, widthPx, minTilePx: minTileRem * remPx(), gapPx }));
    };
    measure();
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(measure);
    observer.observe(row);
    return () => observer.disconnect();
  }, [rowRef, tiles, maxColumns, minTileRem]);
  return columns;
}
