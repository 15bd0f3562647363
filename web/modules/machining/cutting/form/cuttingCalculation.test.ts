import { beforeAll, describe, expect, it } from 'vitest';
import { calculateMilling, calculateTurning, engineReady } from '../../../../engine';
import { calculateCutting } from './cuttingCalculation';
import { defaultCuttingFields, type CuttingFields } from './cuttingFields';

beforeAll(() => engineReady);

const milling = (changes: Partial<CuttingFields>) => calculateCutting({ ...defaultCuttingFields, ...changes });
const turning = (changes: Partial<CuttingFields>) => milling({ mode: 'turning', ...changes });

describe('calculateCutting reads the fields', () => {
  // [changes, the engine arguments D, z, Vc, fz, ap, ae]
  it.each<[Partial<CuttingFields>, [number, number, number, number, number, number]]>([
    [{}, [50, 4, 180, 0.15, 2, 35]],
    [{ teeth: '' }, [50, 1, 180, 0.15, 2, 35]],
    [{ teeth: '0' }, [50, 1, 180, 0.15, 2, 35]],
    [{ teeth: 'abc' }, [50, 1, 180, 0.15, 2, 35]],
    [{ teeth: '3.9' }, [50, 3, 180, 0.15, 2, 35]],
    [{ widthAe: '' }, [50, 4, 180, 0.15, 2, 50]],
    [{ widthAe: '0' }, [50, 4, 180, 0.15, 2, 50]],
    [{ widthAe: '1e400' }, [50, 4, 180, 0.15, 2, 50]],
    [{ widthAe: '80' }, [50, 4, 180, 0.15, 2, 80]],
    [{ diameter: '12,5 mm', feed: '0,08' }, [12.5, 4, 180, 0.08, 2, 35]],
    [{ depthAp: '0' }, [50, 4, 180, 0.15, 0, 35]],
  ])('milling with %j computes calculateMilling%j', (changes, args) => {
    expect(milling(changes)).toEqual({
      ok: true,
      result: { result: calculateMilling(...args, 'C45', 0.85), efficiency: 0.85 },
    });
  });

  it('turning takes D, Vc, f and ap and ignores the teeth and ae fields', () => {
    const outcome = turning({ teeth: 'abc', widthAe: '-5', materialKey: 'GG25', efficiency: 0.7 });
    expect(outcome).toEqual({
      ok: true,
      result: { result: calculateTurning(50, 180, 0.15, 2, 'GG25', 0.7), efficiency: 0.7 },
    });
  });

  const positive = 'Parametreler pozitif sayı olmalıdır.';
  const tooLarge = 'Girilen değerler çok büyük: sonuç gösterilemiyor.';
  it.each<[Partial<CuttingFields>, string]>([
    [{ diameter: '' }, 'Lütfen Takım Çapı D (mm) alanına geçerli bir sayı giriniz.'],
    [{ diameter: 'abc' }, 'Lütfen Takım Çapı D (mm) alanına geçerli bir sayı giriniz.'],
    [{ diameter: '1e400' }, 'Lütfen Takım Çapı D (mm) alanına geçerli bir sayı giriniz.'],
    [{ cuttingSpeed: '' }, 'Lütfen Kesme Hızı Vc (m/dak) alanına geçerli bir sayı giriniz.'],
    [{ feed: 'x0.15' }, 'Lütfen Diş Başı İlerleme fz (mm) alanına geçerli bir sayı giriniz.'],
    [{ depthAp: '' }, 'Lütfen Eksenel Derinlik ap (mm) alanına geçerli bir sayı giriniz.'],
    [{ diameter: '0' }, positive],
    [{ diameter: '-50' }, positive],
    [{ cuttingSpeed: '-180' }, positive],
    [{ feed: '0' }, positive],
    [{ teeth: '-2' }, positive],
    // Negative depth or width would give negative power, or NaN, under the green band.
    [{ depthAp: '-2' }, 'Eksenel Derinlik ap (mm) negatif olamaz.'],
    [{ widthAe: '-35' }, 'Radyal Genişlik ae (mm) negatif olamaz.'],
    // Beyond the float range: infinite power and force.
    [{ cuttingSpeed: '1e306' }, tooLarge],
    // Finite, but 1e21 and above would print in exponent form: the spindle speed and feed rate
    // of a 1e-20 mm tool, the removal rate and power of a 1e20 mm depth.
    [{ diameter: '1e-20' }, tooLarge],
    [{ depthAp: '1e20' }, tooLarge],
  ])('milling refuses %j: %s', (changes, refusal) => {
    expect(milling(changes)).toEqual({ ok: false, refusal });
  });

  it.each<[Partial<CuttingFields>, string]>([
    [{ depthAp: '0' }, positive],
    [{ depthAp: '-2' }, positive],
    [{ feed: '-0.15' }, positive],
    [{ diameter: '' }, 'Lütfen İş Çapı D (mm) alanına geçerli bir sayı giriniz.'],
    [{ feed: '' }, 'Lütfen Devir Başı İlerleme f (mm/dev) alanına geçerli bir sayı giriniz.'],
  ])('turning refuses %j: %s', (changes, refusal) => {
    expect(turning(changes)).toEqual({ ok: false, refusal });
  });
});
