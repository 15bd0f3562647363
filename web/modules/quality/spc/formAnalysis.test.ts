import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady } from '../../../engine';
import { analyzeForm } from './formAnalysis';
import { documentFromString } from '../../../shell/ui/textEditor/textDocument';
import { defaultSpcForm } from './spcDefaults';

const box = (text: string) => ({ measurements: documentFromString(text) });

beforeAll(() => engineReady);

describe('analyzeForm', () => {
  it('analyses the defaults into the marginal process with the offset diagnosis', () => {
    const outcome = analyzeForm(defaultSpcForm);
    if (!outcome.ok) throw new Error(outcome.refusal);
    const { capability, histogram, controlChart } = outcome.result;
    expect(capability.cp.toFixed(2)).toBe('1.40');
    expect(capability.cpk.toFixed(2)).toBe('1.10');
    expect(capability.status).toBe('MARGINAL');
    expect(capability.diagnosisNote).toContain('-0.0044 mm');
    expect(histogram).toHaveLength(60);
    expect(controlChart.points).toHaveLength(25);
  });

  it.each([
    [
      'an empty limit, before the measurement check',
      { usl: '', ...box('x') },
      'Lütfen geçerli nominal ve limit değerleri giriniz.',
    ],
    ['a limit of 1e400', { lsl: '1e400' }, 'Lütfen geçerli nominal ve limit değerleri giriniz.'],
    ['one number among words', box('30.005\nabc\n30.1 mm'), 'Lütfen en az 2 adet geçerli ölçüm değeri giriniz.'],
    ['reversed limits', { usl: '29.980', lsl: '30.021' }, 'Üst limit (29.98), alt limitten (30.021) büyük olmalıdır.'],
    [
      'values that overflow the sums',
      box('1e200\n-1e200'),
      'Girilen değerler çok büyük: istatistikler hesaplanamıyor.',
    ],
    [
      'limits that overflow the span',
      { usl: '1e308', lsl: '-1e308' },
      'Girilen değerler çok büyük: istatistikler hesaplanamıyor.',
    ],
    // Finite, but 1e21 and above would print in exponent form: the mean and σ of 1e25 values, a
    // Cp of 3.9e+32 for limits of ±1e30, the chart's axis out to one value of 1e22 among 199 of 30.
    [
      'values whose mean reaches 1e21',
      box('1e25\n2e25\n3e25'),
      'Girilen değerler çok büyük: istatistikler hesaplanamıyor.',
    ],
    [
      'limits whose Cp reaches 1e21',
      { usl: '1e30', lsl: '-1e30' },
      'Girilen değerler çok büyük: istatistikler hesaplanamıyor.',
    ],
    [
      'one value of 1e22 under a showable mean and σ',
      box('30.001\n'.repeat(199) + '1e22'),
      'Girilen değerler çok büyük: istatistikler hesaplanamıyor.',
    ],
    [
      'identical values',
      box('30.005\n30.005\n30.005'),
      'Standart sapma sıfır: Verilerde hiçbir değişkenlik bulunmuyor.',
    ],
  ])('refuses %s', (_case, changes, message) => {
    expect(analyzeForm({ ...defaultSpcForm, ...changes })).toEqual({ ok: false, refusal: message });
  });

  it('reads "29.98 mm" in a limit field as 29.98', () => {
    const outcome = analyzeForm({ ...defaultSpcForm, lsl: '29.98 mm' });
    expect(outcome.ok && outcome.result.capability.lsl).toBe(29.98);
  });
});
