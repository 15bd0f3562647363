import { describe, expect, it } from 'vitest';
import { fittingColumns, tileColumns } from './tileColumns';

// A 150 px tile with 12 px gaps: n columns need 162 n - 12 px.
const measures = (maxColumns: number, widthPx: number) => ({ maxColumns, widthPx, minTilePx: 150, gapPx: 12 });

describe('tileColumns', () => {
  it.each([
    // tiles, design columns, width, columns
    ['the design while every tile is readable', 5, 5, 900, 5],
    ['the design at exactly its narrowest width', 4, 4, 4 * 162 - 12, 4],
    ['four tiles one pixel short of four columns go 2 + 2, not 3 + 1', 4, 4, 4 * 162 - 13, 2],
    ['five tiles with room for four go 3 + 2', 5, 5, 700, 3],
    ['six tiles in three columns with room for five stay at three', 6, 3, 900, 3],
    ['six tiles with room for two take three rows of two', 6, 3, 330, 2],
    ['a row narrower than one tile stacks its tiles', 4, 4, 100, 1],
    ['no more columns than tiles', 2, 4, 900, 2],
    ['an unmeasured row keeps the design', 5, 5, 0, 5],
  ])('%s', (_, tiles, maxColumns, widthPx, expected) => {
    expect(tileColumns(tiles, measures(maxColumns, widthPx))).toBe(expected);
  });
});

describe('fittingColumns', () => {
  it.each([
    ['the design when it fits', 3, 1000, 3],
    ['fewer once a column would fall below the readable width', 3, 400, 2],
    ['one column however narrow', 3, 40, 1],
  ])('%s', (_, maxColumns, widthPx, expected) => {
    expect(fittingColumns(measures(maxColumns, widthPx))).toBe(expected);
  });
});
