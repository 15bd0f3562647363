import { describe, expect, it } from 'vitest';
import { readCaliperEntry } from './caliperEntry';

describe('readCaliperEntry', () => {
  it.each([
    ['30,005', 30.005],
    ['30.005', 30.005],
    [' 30.005 mm', 30.005],
    ['30.005abc', 30.005],
    ['3e1', 30],
  ])('reads %j as %s', (text, expected) => {
    expect(readCaliperEntry(text)).toBe(expected);
  });

  it.each(['abc', '', '0', '-0', '-30.005', '0,000', '1e400', 'mm 30'])('refuses %j', (text) => {
    expect(readCaliperEntry(text)).toBeNull();
  });
});
