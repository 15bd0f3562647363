import { describe, expect, it } from 'vitest';
import { clipSegment } from './clipSegment';

const rect = { left: 0, top: 0, right: 100, bottom: 50 };

describe('clipSegment', () => {
  it.each([
    ['inside, unchanged', [10, 10, 90, 40], [10, 10, 90, 40]],
    ['across the right edge', [50, 10, 150, 10], [50, 10, 100, 10]],
    ['through the whole rectangle', [-100, 25, 200, 25], [0, 25, 100, 25]],
    ['a diagonal through two edges', [-10, -10, 60, 60], [0, 0, 50, 50]],
    ['far beyond, but finite', [50, 25, 1e300, 25], [50, 25, 100, 25]],
    ['a span beyond the float range', [-1.7e308, 25, 1.7e308, 25], [0, 25, 100, 25]],
  ])('%s', (_, [x1, y1, x2, y2], expected) => {
    expect(clipSegment(x1, y1, x2, y2, rect)).toEqual(expected);
  });

  it.each([
    ['wholly outside', [110, 10, 150, 40]],
    ['outside, parallel to an edge', [10, -5, 90, -5]],
    ['an infinite end', [10, 10, Infinity, 10]],
    ['from minus to plus infinity', [-Infinity, 10, Infinity, 10]],
    ['a NaN', [NaN, 10, 20, 10]],
  ])('gives nothing for a line %s', (_, [x1, y1, x2, y2]) => {
    expect(clipSegment(x1, y1, x2, y2, rect)).toBeNull();
  });
});
