import { describe, expect, it } from 'vitest';
import { fixed, turkishAmount, wholePpm } from './numberFormat';

describe('document number texts', () => {
  it.each([
    [33507.5758, '33.507,58'],
    [1000, '1.000'],
    [1234567.891, '1.234.567,89'],
    [12.5, '12,5'],
    [999.999, '1.000'],
    [0.004, '0'],
    [-1234.5, '-1.234,5'],
  ])('writes %d in the Turkish format as %s', (value, expected) => {
    expect(turkishAmount(value)).toBe(expected);
  });

  it.each([
    [33507.575, '33.508'],
    [999.5, '1.000'],
    [-0.4, '0'],
    [-1500.2, '-1.500'],
  ])('writes %d with no decimals as %s', (value, expected) => {
    expect(turkishAmount(value, 0)).toBe(expected);
  });

  it('rounds fixed decimals on the exact double, ties away from zero, keeping "-0.00"', () => {
    expect([fixed(15.25, 1), fixed(0.125, 2), fixed(-0.001, 2), fixed(1.3299, 3)]).toEqual([
      '15.3',
      '0.13',
      '-0.00',
      '1.330',
    ]);
  });

  it('rounds PPM halves upward to a whole number', () => {
    expect([wholePpm(62.5), wholePpm(62.49), wholePpm(483.62), wholePpm(-0.4)]).toEqual(['63', '62', '484', '0']);
  });
});
