import { Children, useRef, type ReactNode } from 'react';
import { useTileColumns } from './useTileColumns';

/**
 * The narrowest KPI card that shows a figure with its unit, a note of a few words and a caption
 * of up to two lines whole (the value may still step its font down to fit).
 */
const readableKpiCardRem = 8.5;

interface Props {
  /** The columns of the design, kept whenever every tile has its readable width. */
  columns: number;
  /** Readable width of one tile, in rem. */
  minTileRem?: number;
  /** Gap and outer spacing of the row. */
  className?: string;
  /** A list of tiles (`ul`, the tiles `li`) or plain tiles. */
  element?: 'div' | 'ul';
  children: ReactNode;
}

/**
 * A row of result tiles. Where the tiles would fall below their readable width it wraps to fewer,
 * evenly filled columns instead of cutting their figures.
 */
export function TileGrid({
  columns,
  minTileRem = readableKpiCardRem,
  className = '',
  element: Element = 'div',
  children,
}: Props) {
  const row = useRef<HTMLDivElement & HTMLUListElement>(null);
  const shown = useTileColumns(row, Children.toArray(children).length, columns, minTileRem);
  return (
    <Element
      ref={row}
      className={`grid ${className}`}
      style={{ gridTemplateColumns: `repeat(${shown}, minmax(0, 1fr))` }}
    >
      {children}
    </Element>
  );
}
