import { describe, expect, it } from 'vitest';
import { allShowable, isShowableFigure, shortestDecimal } from './showableFigures';

describe('isShowableFigure', () => {
  it.each([
    [0, true],
    [-0, true],
    [999999999999999900000, true],
    [-999999999999999900000, true],
    [1e21, false],
    [-1e21, false],
    [Infinity, false],
    [-Infinity, false],
    [NaN, false],
  ])('%s: %s', (value, showable) => {
    expect(isShowableFigure(value)).toBe(showable);
    // The rule it stands for: toFixed writes exactly the showable numbers without an exponent or a word.
    expect(/e|Infinity|NaN/.test(value.toFixed(2))).toBe(!showable);
  });
});

describe('allShowable', () => {
  it.each([
    [{ rpm: 1146, operation: 'Frezeleme', forecast: null, points: [{ x: 1, y: 2 }] }, true],
    [{ points: [{ x: 1, y: 1e21 }] }, false],
    [{ totals: [1, Infinity] }, false],
    [[1, 2, NaN], false],
    [4e20, true],
  ])('%j: %s', (value, showable) => {
    expect(allShowable(value)).toBe(showable);
  });
});

describe('shortestDecimal', () => {
  it.each([
    [180, '180'],
    [0.15, '0.15'],
    [0.000001, '0.000001'],
    [1e-7, '0.0000001'],
    [1.5e-7, '0.00000015'],
    [-2.25e-9, '-0.00000000225'],
    [123456789012345680000, '123456789012345680000'],
  ])('writes %s as %s', (value, text) => {
    expect(shortestDecimal(value)).toBe(text);
    expect(Number(text)).toBe(value);
  });
});
