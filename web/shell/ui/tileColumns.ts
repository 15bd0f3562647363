// How many columns a row of tiles takes at a given width: as many as the design asks for while
// every tile keeps a readable width, and, once the row has to wrap, rows of equal length (four
// tiles go 2 + 2, not 3 + 1; five go 3 + 2).

export interface ColumnMeasures {
  /** The columns of the design, taken whenever they fit. */
  maxColumns: number;
  /** The row's content width; 0 while it is not laid out. */
  widthPx: number;
  /** The narrowest tile whose figures and captions still show whole. */
  minTilePx: number;
  gapPx: number;
}

/** The most columns, up to the design's, whose tiles keep their readable width; at least one. */
export function fittingColumns({ maxColumns, widthPx, minTilePx, gapPx }: ColumnMeasures): number {
  const most = Math.max(1, maxColumns);
  // An unmeasured row (no layout yet, or none at all as in a test document) keeps the design.
  if (!(widthPx > 0)) return most;
  const fitting = Math.floor((widthPx + gapPx) / (minTilePx + gapPx));
  return Math.max(1, Math.min(most, fitting));
}

/** Columns for a row of `tiles`: the fitting ones, evened out over the rows they need. */
export function tileColumns(tiles: number, measures: ColumnMeasures): number {
  const columns = fittingColumns({ ...measures, maxColumns: Math.min(measures.maxColumns, Math.max(1, tiles)) });
  const rows = Math.ceil(tiles / columns);
  return Math.max(1, Math.ceil(tiles / Math.max(1, rows)));
}
