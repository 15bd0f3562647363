import { beforeAll, describe, expect, it } from 'vitest';
import { calculateFit, engineReady } from '../../../engine';
import { clearanceMmText, deviationText, limitText, toleranceText, umText } from './fitTexts';
import { buildSpcLimitsPayload } from './spcLimitsPayload';
import { toleranceBand } from './toleranceBand';

beforeAll(() => engineReady);

describe('buildSpcLimitsPayload', () => {
  it.each([
    [30, 'shaft', { partName: 'Mil Ø30 g6', nominal: 30, usl: 29.993, lsl: 29.98 }],
    [30, 'hole', { partName: 'Delik Ø30 H7', nominal: 30, usl: 30.021, lsl: 30 }],
    [12.5, 'hole', { partName: 'Delik Ø12.5 H7', nominal: 12.5, usl: 12.518, lsl: 12.5 }],
  ] as const)('Ø%s H7/g6 %s', (diameter, part, expected) => {
    const payload = buildSpcLimitsPayload(calculateFit(diameter, 'H7', 'g6'), part);
    expect(payload.partName).toBe(expected.partName);
    expect(payload.nominal).toBe(expected.nominal);
    expect(payload.usl).toBeCloseTo(expected.usl, 12);
    expect(payload.lsl).toBeCloseTo(expected.lsl, 12);
  });
});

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

describe('toleranceBand', () => {
  it.each([
    ['the H7 hole at 30 mm', 0.021, 0.021, 39.6, 8.4],
    ['the g6 shaft at 30 mm', -0.007, 0.013, 50.8, 5.2],
    ['an H6 hole up to 3 mm (4 px minimum)', 0.006, 0.006, 45.6, 4],
  ])('%s', (_case, upperMm, tolMm, y, height) => {
    const band = toleranceBand(upperMm, tolMm);
    expect(band.y).toBeCloseTo(y, 9);
    expect(band.height).toBeCloseTo(height, 9);
  });
});
