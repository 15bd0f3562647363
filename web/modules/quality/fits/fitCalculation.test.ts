import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady } from '../../../engine';
import { calculateFieldFit } from './fitCalculation';
import { defaultFitInputs } from './fitInputs';

beforeAll(() => engineReady);

const fitOf = (diameterText: string) => calculateFieldFit({ ...defaultFitInputs, diameterText });

describe('calculateFieldFit', () => {
  it('reads the diameter by the number-entry rule', () => {
    expect(fitOf('29,5 mm')).toMatchObject({ ok: true, result: { nominalDiameter: 29.5 } });
  });

  it.each([
    ['', 'Lütfen Nominal Çap (mm) [0 - 500 mm] alanına geçerli bir sayı giriniz.'],
    ['1e400', 'Lütfen Nominal Çap (mm) [0 - 500 mm] alanına geçerli bir sayı giriniz.'],
    ['0', 'Nominal çap 0 ile 500 mm arasında olmalıdır. Girilen: 0'],
    ['600', 'Nominal çap 0 ile 500 mm arasında olmalıdır. Girilen: 600'],
  ])('refuses %j: %s', (text, refusal) => {
    expect(fitOf(text)).toEqual({ ok: false, refusal });
  });
});
