import { describe, expect, it } from 'vitest';
import { classifyReading } from './readingVerdict';

describe('classifyReading against the SPC defaults (29.980 … 30.021)', () => {
  it.each([
    [30.0, 'ok', 'Tolerans İçi (Kabul)'],
    [30.0169, 'ok', 'Tolerans İçi (Kabul)'],
    [29.9841, 'ok', 'Tolerans İçi (Kabul)'],
    [30.017, 'warning', 'Tolerans Sınırına Yakın (Kritik)'],
    [30.021, 'warning', 'Tolerans Sınırına Yakın (Kritik)'],
    [29.984, 'warning', 'Tolerans Sınırına Yakın (Kritik)'],
    [29.98, 'warning', 'Tolerans Sınırına Yakın (Kritik)'],
    [30.025, 'nok', 'Üst Limit Aşımı (+4.0 µm)'],
    [29.9755, 'nok', 'Alt Limit Aşımı (-4.5 µm)'],
    [30.0211, 'nok', 'Üst Limit Aşımı (+0.1 µm)'],
  ])('%s is %s', (value, status, reason) => {
    expect(classifyReading(value, 30.021, 29.98)).toEqual({ status, reason });
  });
});

describe('the 10 % warning band', () => {
  it('keeps a value exactly 10 % of the tolerance from a limit out of the band despite float noise', () => {
    // 30.005 − 30.004 is 0.000999999999997669 in binary, below 0.1 × 0.01.
    expect(classifyReading(30.004, 30.005, 29.995).status).toBe('ok');
    expect(classifyReading(29.996, 30.005, 29.995).status).toBe('ok');
    expect(classifyReading(30.0041, 30.005, 29.995).status).toBe('warning');
  });
});
