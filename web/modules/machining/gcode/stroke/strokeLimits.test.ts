import { describe, expect, it } from 'vitest';
import { emptyLimitTexts, leadingLimitNumber, readStrokeLimits } from './strokeLimits';

describe('leadingLimitNumber', () => {
  it.each([
    ['120mm', 120],
    ['12,5', 12],
    ['  -100abc', -100],
    ['.5', 0.5],
    ['0', 0],
    ['-0', -0],
    ['1e3', 1000],
    ['1e300', 1e300],
  ])('%s reads %s', (text, expected) => {
    expect(leadingLimitNumber(text)).toBe(expected);
  });

  it.each(['', '   ', 'abc', 'mm120', '1e400', '-1e400', 'Infinity', '-', '.'])('%j gives no number', (text) => {
    expect(leadingLimitNumber(text)).toBeNull();
  });
});

describe('readStrokeLimits', () => {
  it('takes each default only for its own unreadable field, and keeps 0 and reversed pairs', () => {
    const limits = readStrokeLimits({
      x: { min: '0', max: '500' },
      y: { min: 'abc', max: '1e400' },
      z: { min: '10', max: '-10' },
    });
    expect(limits).toEqual({ x: [0, 500], y: [-200, 200], z: [10, -10] });
  });

  it('gives the defaults for empty fields', () => {
    expect(readStrokeLimits(emptyLimitTexts)).toEqual({ x: [-250, 250], y: [-200, 200], z: [-200, 50] });
  });
});
