// A grid whose shorter last row shares the row's whole width: it takes as many tracks as both row
// lengths divide, five tiles in three columns six tracks, two to a tile in the first row and three
// in the last.

export interface FilledRows {
  tracks: number;
  /** The tracks each tile spans, in order. */
  spans: number[];
}

const greatestCommonDivisor = (a: number, b: number): number => (b === 0 ? a : greatestCommonDivisor(b, a % b));

/** Tracks and spans of `tiles` tiles in rows of `columns`, the last row filled. */
export function filledLastRow(tiles: number, columns: number): FilledRows {
  const perRow = Math.max(1, Math.min(columns, tiles));
  const last = tiles % perRow || perRow;
  const tracks = (perRow * last) / greatestCommonDivisor(perRow, last);
  const firstOfLastRow = tiles - last;
  return {
    tracks,
    spans: Array.from({ length: tiles }, (_, index) => tracks / (index < firstOfLastRow ? perRow : last)),
  };
}
