import { describe, expect, it } from 'vitest';
import { listColumns } from './listColumns';

describe('listColumns', () => {
  it.each([
    // window width, list width (px), columns
    ['three at the default window, sidebar open', 1360, 1036, 3],
    ['two at the smallest window, sidebar open: three would cut the dates', 1050, 726, 2],
    ['two below 1024 px however wide the list', 1000, 950, 2],
    ['one below 768 px', 760, 720, 1],
    ["the window's count while the list is not laid out", 1360, 0, 3],
  ])('%s', (_, windowWidthPx, listWidthPx, expected) => {
    expect(listColumns(windowWidthPx, listWidthPx)).toBe(expected);
  });
});
