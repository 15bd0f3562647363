import { describe, expect, it } from 'vitest';
import { coordinateText, cycleTimeMinutes, feedText, formatMinSec, metresText, minutesText } from './gcodeFormat';

describe('workbench formats', () => {
  it.each([
    [28.824, '00:28'],
    [78.51, '01:18'],
    [6000, '100:00'],
    [59.999, '00:59'],
    [0, '00:00'],
  ])('formatMinSec(%s) = %s', (seconds, text) => {
    expect(formatMinSec(seconds)).toBe(text);
  });

  it('writes metres, minutes and the handed-over cycle time', () => {
    expect(metresText(285)).toBe('0.28');
    expect(metresText(862.5)).toBe('0.86');
    expect(minutesText(28.824)).toBe('0.5');
    expect(minutesText(78.5123)).toBe('1.3');
    expect(cycleTimeMinutes(28.824)).toBe(0.48);
    expect(cycleTimeMinutes(78.5123)).toBe(1.31);
  });

  it('writes a dash, never NaN, Infinity or an exponent, for a figure that overflowed or is too large', () => {
    // 1e24 mm is 1e21 m, 1e24 s is 1.7e22 min.
    for (const value of [NaN, Infinity, -Infinity, 1e24, -1e24]) {
      expect([
        metresText(value),
        minutesText(value),
        coordinateText(value * 1000),
        feedText(value * 1000),
        formatMinSec(value),
      ]).toEqual(['—', '—', '—', '—', '—']);
    }
    expect([coordinateText(-3), feedText(750), feedText(1e-7), formatMinSec(-5)]).toEqual([
      '-3.00',
      '750',
      '0.0000001',
      '00:00',
    ]);
  });
});
