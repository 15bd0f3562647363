import { Children, isValidElement, useRef, type ReactNode } from 'react';
import { filledLastRow } from './filledLastRow';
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
  /**
   * Tiles of a shorter last row share its whole width (five in three columns: the last two are
   * half the row each), so their captions keep one line. Plain tiles only.
   */
  fillLastRow?: boolean;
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
  fillLastRow = false,
  children,
}: Props) {
  const row = useRef<HTMLDivElement & HTMLUListElement>(null);
  const tiles = Children.toArray(children);
  const shown = useTileColumns(row, tiles.length, columns, minTileRem);
  const filled = fillLastRow ? filledLastRow(tiles.length, shown) : null;
  return (
    <Element
      ref={row}
      className={`grid ${className}`}
      style={{ gridTemplateColumns: `repeat(${filled?.tracks ?? shown}, minmax(0, 1fr))` }}
    >
      {filled
        ? tiles.map((tile, index) => (
            // The cell stretches its tile to the row's height, as a bare grid item would be.
            <div
              key={isValidElement(tile) ? tile.key : index}
              className="grid min-w-0"
              style={{ gridColumn: `span ${filled.spans[index]}` }}
            >
              {tile}
            </div>
          ))
        : children}
    </Element>
  );
}
