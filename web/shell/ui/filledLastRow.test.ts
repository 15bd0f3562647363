import { describe, expect, it } from 'vitest';
import { filledLastRow } from './filledLastRow';

describe('filledLastRow', () => {
  it.each([
    // tiles, columns, tracks, spans
    ['five in three columns go 3 + 2, the last two wider', 5, 3, 6, [2, 2, 2, 3, 3]],
    ['full rows keep one track a tile', 6, 3, 3, [1, 1, 1, 1, 1, 1]],
    ['one tile left over takes the whole last row', 5, 2, 2, [1, 1, 1, 1, 2]],
    ['seven in four columns: 4 + 3 on twelve tracks', 7, 4, 12, [3, 3, 3, 3, 4, 4, 4]],
    ['a single row is its own last row', 3, 5, 3, [1, 1, 1]],
    ['one column stacks the tiles', 3, 1, 1, [1, 1, 1]],
  ])('%s', (_, tiles, columns, tracks, spans) => {
    expect(filledLastRow(tiles, columns)).toEqual({ tracks, spans });
  });
});
