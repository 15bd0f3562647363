import { describe, expect, it } from 'vitest';
import { numberOrFallback } from './fieldFallback';

describe('numberOrFallback', () => {
  it.each([
    ['no number', null, 4.5],
    ['zero', 0, 4.5],
    ['negative zero', -0, 4.5],
    ['a negative number', -2, -2],
    ['a small number', 1e-9, 1e-9],
  ])('reads %s', (_, value, expected) => {
    expect(numberOrFallback(value, 4.5)).toBe(expected);
  });
});
