import { describe, expect, it } from 'vitest';
import { previewRange, previewStride } from './previewSlots';

describe('previewStride', () => {
  it.each([
    // path segments, budget, stride
    [0, 4, 1],
    [4, 4, 1],
    [5, 4, 2],
    [9, 4, 3],
    [100_000, 6_000, 17],
    [1_000_000, 6_000, 167],
  ])('%i segments within a budget of %i: every %i-th', (count, budget, stride) => {
    expect(previewStride(count, budget)).toBe(stride);
    expect(Math.ceil(count / stride)).toBeLessThanOrEqual(budget);
  });
});

describe('previewRange', () => {
  it.each([
    // stride, full range [start, end), preview range: the kept slots 0, 3, 6, … inside it
    [3, [0, 9], [0, 3]],
    [3, [1, 3], [1, 1]],
    [3, [3, 4], [1, 2]],
    [3, [2, 7], [1, 3]],
    [3, [4, 4], [2, 2]],
    [1, [5, 8], [5, 8]],
  ] as const)('stride %i, full slots %j → preview slots %j', (stride, [start, end], expected) => {
    expect(previewRange(stride, start, end)).toEqual(expected);
  });
});
