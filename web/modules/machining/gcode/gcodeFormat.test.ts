import { describe, expect, it } from 'vitest';
import { cycleTimeMinutes, formatMinSec, metresText, minutesText } from './gcodeFormat';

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
});
