import { describe, expect, it } from 'vitest';
import { RowOffsets } from './rowOffsets';

describe('RowOffsets', () => {
  it('places rows of the estimated size until one is measured, then shifts only the rows after it', () => {
    const offsets = new RowOffsets(1000, 100);
    expect([offsets.offsetOf(0), offsets.offsetOf(7), offsets.offsetOf(1000)]).toEqual([0, 700, 100_000]);
    offsets.setSize(5, 250);
    offsets.setSize(5, 40);
    expect([offsets.offsetOf(5), offsets.offsetOf(6), offsets.offsetOf(1000)]).toEqual([500, 540, 99_940]);
    expect(offsets.sizeOf(5)).toBe(40);
  });

  it.each([
    [0, 0],
    [99.5, 0],
    [100, 1],
    [539.9, 5],
    [540, 6],
    [99_939, 999],
    [99_940, 1000],
    [1e12, 1000],
  ])('finds the row at %d px', (distance, row) => {
    const offsets = new RowOffsets(1000, 100);
    offsets.setSize(5, 40);
    expect(offsets.rowAt(distance)).toBe(row);
  });

  it('handles lists of no row and of one row', () => {
    expect(new RowOffsets(0, 100).rowAt(50)).toBe(0);
    expect(new RowOffsets(0, 100).offsetOf(0)).toBe(0);
    const single = new RowOffsets(1, 100);
    expect([single.rowAt(0), single.rowAt(100), single.offsetOf(1)]).toEqual([0, 1, 100]);
  });
});
