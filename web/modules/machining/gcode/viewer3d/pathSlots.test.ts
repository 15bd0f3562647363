import { describe, expect, it } from 'vitest';
import { pathSlots, slotOf, slotRanges } from './pathSlots';

describe('pathSlots', () => {
  // G00 G00 G01 G01 G01 G01 G01 G00 (the single-tool sample's motion order)
  const slots = pathSlots(new Uint8Array([0, 0, 1, 1, 1, 1, 1, 0]), 8);

  it('counts each buffer and keeps program order inside it', () => {
    expect([slots.rapidCount, slots.cutCount]).toEqual([3, 5]);
    expect([0, 1, 7].map((i) => slotOf(slots, i, true))).toEqual([0, 1, 2]);
    expect([2, 3, 6].map((i) => slotOf(slots, i, false))).toEqual([0, 1, 4]);
  });

  it.each([
    [0, 0, [0, 1], [0, 0]],
    [1, 3, [1, 2], [0, 2]],
    [3, 6, [2, 2], [1, 5]],
    [0, 7, [0, 3], [0, 5]],
  ])('segments %s…%s map to one range per buffer', (first, last, rapid, cut) => {
    const ranges = slotRanges(slots, first, last);
    expect([...ranges.rapid]).toEqual(rapid);
    expect([...ranges.cut]).toEqual(cut);
  });
});
