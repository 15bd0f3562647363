import { describe, expect, it } from 'vitest';
import { emptyLimitTexts, readStrokeLimits } from './strokeLimits';

/** The X minimum that a field holding `text` gives, the other fields empty. */
const xMinimumOf = (text: string) => readStrokeLimits({ ...emptyLimitTexts, x: { min: text, max: '' } }).x[0];

describe('a stroke-limit field', () => {
  it.each([
    ['120mm', 120],
    // A Turkish keyboard writes the decimal separator as a comma.
    ['12,5', 12.5],
    ['  -100abc', -100],
    ['.5', 0.5],
    ['0', 0],
    ['-0', -0],
    ['1e3', 1000],
    ['9.9e20', 9.9e20],
  ])('%s reads %s', (text, expected) => {
    expect(xMinimumOf(text)).toBe(expected);
  });

  // 1e21 mm and above is no machine's travel, and the findings would write it as "1e+21".
  it.each(['', '   ', 'abc', 'mm120', '1e400', '-1e400', 'Infinity', '-', '.', '1e21', '-1e300'])(
    '%j gives no usable number: the default',
    (text) => {
      expect(xMinimumOf(text)).toBe(-250);
    },
  );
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
