import { describe, expect, it } from 'vitest';
import { readLeadingNumber, readLeadingWholeNumber, readWholeNumber, startsWithNumber } from './numberEntry';

describe('readLeadingNumber', () => {
  it.each([
    ['30.000', 30],
    ['29.98 mm', 29.98],
    ['  \t30.021', 30.021],
    ['-0', -0],
    ['.5', 0.5],
    ['30.', 30],
    ['1e-3x', 0.001],
    ['1e', 1],
    ['+2.5', 2.5],
    ['1e308', 1e308],
  ])('reads %j as %s', (text, expected) => {
    expect(readLeadingNumber(text)).toBe(expected);
  });

  it.each(['', '   ', 'abc', 'mm 30', '1e400', '-1e400', 'Infinity', 'NaN', '.', '-', 'x10'])(
    'gives no number for %j',
    (text) => {
      expect(readLeadingNumber(text)).toBeNull();
    },
  );
});

describe('readWholeNumber', () => {
  it.each([
    ['30.005', 30.005],
    ['-0.5', -0.5],
    ['3e1', 30],
  ])('accepts %j', (text, expected) => {
    expect(readWholeNumber(text)).toBe(expected);
  });

  it.each(['30.005 mm', 'abc', '', '1e400', '30,005', '1.2.3'])('refuses %j', (text) => {
    expect(readWholeNumber(text)).toBeNull();
  });
});

describe('readLeadingNumber with a decimal comma', () => {
  it.each([
    ['29,980', 29.98],
    ['29.980', 29.98],
    ['-0,5', -0.5],
    ['30,005 mm', 30.005],
    ['30,005abc', 30.005],
    ['30,005,1', 30.005],
    ['1.000,5', 1],
    ['0', 0],
    [',5', 0.5],
  ])('reads %j as %s', (text, expected) => {
    expect(readLeadingNumber(text)).toBe(expected);
  });

  it.each(['abc', '', '1e400', ','])('gives no number for %j', (text) => {
    expect(readLeadingNumber(text)).toBeNull();
  });
});

describe('readLeadingWholeNumber', () => {
  it.each([
    ['50', 50],
    ['2.7', 2],
    ['2,7', 2],
    [' -5 adet', -5],
    ['+3', 3],
    ['0', 0],
    ['1e3', 1],
  ])('reads %j as %s', (text, expected) => {
    expect(readLeadingWholeNumber(text)).toBe(expected);
  });

  it.each(['', 'abc', '.5', '-', 'x10', '9'.repeat(400)])('gives no number for %j', (text) => {
    expect(readLeadingWholeNumber(text)).toBeNull();
  });
});

describe('startsWithNumber', () => {
  it.each(['400', ' 1e400', '-1e400', '9'.repeat(400), '12,5 mm', '.5'])('is true for %j', (text) => {
    expect(startsWithNumber(text)).toBe(true);
  });

  it.each(['', 'abc', 'Infinity', '-', '.', 'x10'])('is false for %j', (text) => {
    expect(startsWithNumber(text)).toBe(false);
  });
});
