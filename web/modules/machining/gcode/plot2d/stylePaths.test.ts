import { describe, expect, it } from 'vitest';
import { plotScale } from './plotScale';
import { stylePaths, type PlotSegments } from './stylePaths';

// Three segments: a rapid to (80,0), a cut to (80,60) by tool 0, a cut back by tool 1.
const segments: PlotSegments = {
  count: 3,
  points: new Float64Array([0, 0, 0, 80, 0, 0, 80, 0, 0, 80, 60, 0, 80, 60, 0, 0, 60, 0]),
  motionTypes: new Uint8Array([0, 1, 1]),
  toolIndices: new Uint16Array([0, 0, 8]),
};
const scale = plotScale([-250, 250], [-200, 200]);

describe('stylePaths', () => {
  it('splits done and pending at the current index', () => {
    const paths = stylePaths(segments, scale, 0, 3, 0, 7);
    expect(Object.fromEntries(paths)).toEqual({
      rapidDone: 'M230 140L294 140',
      cutPending: 'M294 140L294 107L230 107',
    });
  });

  it('colours done cuts by tool index modulo the palette and joins connected cuts', () => {
    const paths = stylePaths(segments, scale, 0, 3, 2, 7);
    expect(paths.get('cutDone:0')).toBe('M294 140L294 107');
    expect(paths.get('cutDone:1')).toBe('M294 107L230 107');
  });

  it('draws only the segments of its own range', () => {
    expect(Object.fromEntries(stylePaths(segments, scale, 1, 2, -1, 7))).toEqual({ cutPending: 'M294 140L294 107' });
  });

  it('leaves out a segment whose coordinates overflowed to infinity', () => {
    const overflowed: PlotSegments = {
      count: 2,
      points: new Float64Array([0, 0, 0, Infinity, 0, 0, Infinity, 0, 0, 80, 0, 0]),
      motionTypes: new Uint8Array([0, 1]),
      toolIndices: new Uint16Array([0, 0]),
    };
    expect(Object.fromEntries(stylePaths(overflowed, scale, 0, 2, 1, 7))).toEqual({});
  });
});
