import { beforeAll, describe, expect, it } from 'vitest';
import { calculateFit, engineReady } from '../../../engine';
import { buildSpcLimitsPayload } from './spcLimitsPayload';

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
