import { beforeAll, describe, expect, it } from 'vitest';
import { calculateFit, engineReady } from '../../../engine';
import { clearanceMmText, deviationText, limitText, toleranceText, umText } from './fitTexts';

beforeAll(() => engineReady);

describe('fit texts', () => {
  it('format the default fit as the result panel shows it', () => {
    const fit = calculateFit(30, 'H7', 'g6');
    expect([toleranceText(fit.holeTol), toleranceText(fit.shaftTol)]).toEqual(['T = 21 µm', 'T = 13 µm']);
    expect([umText(fit.holeEi), deviationText(fit.shaftEs), deviationText(fit.shaftEi)]).toEqual([
      '0.0 µm',
      '-7.0 µm',
      '-20.0 µm',
    ]);
    expect([limitText(fit.holeMax), limitText(fit.shaftMin)]).toEqual(['30.0210 mm', '29.9800 mm']);
    expect([umText(fit.maxClearance), clearanceMmText(fit.minClearance)]).toEqual(['41.0 µm', '(0.0070 mm)']);
  });

  it('write +0.0 µm for the upper deviation of an h shaft and keep the minus of an interference', () => {
    expect(deviationText(calculateFit(30, 'H7', 'h6').shaftEs)).toBe('+0.0 µm');
    const p6 = calculateFit(30, 'H7', 'p6');
    expect([umText(p6.maxClearance), umText(p6.minClearance)]).toEqual(['-1.0 µm', '-35.0 µm']);
  });
});
