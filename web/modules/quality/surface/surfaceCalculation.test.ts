import { beforeAll, describe, expect, it } from 'vitest';
import { calculateSurface, engineReady } from '../../../engine';
import {
  calculateSurfaceOutcome,
  maxFeedForTarget,
  noseRadiiMm,
  safeFeedAtThreeDecimals,
  type SurfaceOutcome,
} from './surfaceCalculation';
import { splitIsoGrade } from './results/surfaceCards';

beforeAll(() => engineReady);

function accepted(...args: Parameters<typeof calculateSurfaceOutcome>): SurfaceOutcome {
  const outcome = calculateSurfaceOutcome(...args);
  if (!outcome.ok) throw new Error(outcome.refusal);
  return outcome.result;
}

describe('safeFeedAtThreeDecimals', () => {
  it.each([
    [0.24787, 0.247],
    [0.20239, 0.202],
    [0.143108, 0.143],
    [0.2, 0.2],
    [0.0009, 0],
  ])('rounds %s down to %s', (maxFeed, safe) => {
    expect(safeFeedAtThreeDecimals(maxFeed)).toBe(safe);
  });

  it('never exceeds the largest feed of any radius and target', () => {
    for (const radius of noseRadiiMm) {
      for (let target = 0.01; target < 13; target += 0.01) {
        const { maxFeedForTargetRa } = calculateSurface(0.15, radius, target);
        const safe = safeFeedAtThreeDecimals(maxFeedForTargetRa);
        expect(safe).toBeLessThanOrEqual(maxFeedForTargetRa);
        expect(maxFeedForTargetRa - safe).toBeLessThan(0.001);
      }
    }
  });

  it('keeps rε 1.2 and Ra 1.6 at or under the target: 0.247, not 0.248', () => {
    const safe = safeFeedAtThreeDecimals(calculateSurface(0.15, 1.2, 1.6).maxFeedForTargetRa);
    expect(safe).toBe(0.247);
    expect(calculateSurface(safe, 1.2, 1.6).raUm).toBeLessThanOrEqual(1.6);
  });
});

describe('calculateSurfaceOutcome', () => {
  it('computes the defaults with a 300-point profile', () => {
    const outcome = accepted(0.8, '0.15', '1.6');
    expect(outcome.result.raUm).toBeCloseTo(0.87890625, 12);
    expect(outcome.profile).toHaveLength(300);
    expect(outcome.profile[0]).toEqual({ x: -0.15, y: 3.523 });
  });

  const noFeed = 'Lütfen İlerleme f (mm/dev) alanına geçerli bir sayı giriniz.';
  const tooLarge = 'Girilen değerler çok büyük: sonuç gösterilemiyor.';
  it.each([
    ['', '1.6', noFeed],
    ['abc', '1.6', noFeed],
    ['1e400', '1.6', noFeed],
    ['0', '1.6', 'İlerleme f (mm/dev) sıfırdan büyük olmalıdır.'],
    ['-0.15', '1.6', 'İlerleme f (mm/dev) sıfırdan büyük olmalıdır.'],
    ['0.15', '', 'Lütfen Hedef Ra Değeri (µm) alanına geçerli bir sayı giriniz.'],
    ['0.15', '0', 'Hedef Ra Değeri (µm) sıfırdan büyük olmalıdır.'],
    ['0.15', '-1', 'Hedef Ra Değeri (µm) sıfırdan büyük olmalıdır.'],
    // Finite, but Rth (f² / 6.4 · 1000 µm) or the safe feed reach 1e21 and would print as "1e+21".
    ['1e200', '1.6', tooLarge],
    ['3e9', '1.6', tooLarge],
    ['0.15', '1e308', tooLarge],
  ])('refuses feed %j with target %j: %s', (feed, target, refusal) => {
    expect(calculateSurfaceOutcome(0.8, feed, target)).toEqual({ ok: false, refusal });
  });

  it('keeps the profile array for a target change and samples anew for a feed or radius change', () => {
    const first = accepted(0.8, '0.15', '1.6');
    const retargeted = accepted(0.8, '0.15 mm', '0.8', first);
    expect(retargeted.profile).toBe(first.profile);
    expect(retargeted.result.maxFeedForTargetRa).toBeLessThan(first.result.maxFeedForTargetRa);
    expect(accepted(0.8, '0.2', '0.8', first).profile).not.toBe(first.profile);
    expect(accepted(0.4, '0.15', '0.8', first).profile).not.toEqual(first.profile);
  });

  it('reads a decimal comma and computes a feed of 0.0005 as 0.001 (N2)', () => {
    expect(accepted(0.4, '0,15', '1,6').result.rthUm).toBeCloseTo(7.03125, 10);
    expect(accepted(0.8, '0.0005', '1.6').result).toMatchObject({
      feedMmRev: 0.001,
      isoGrade: expect.stringMatching(/^N2 /),
    });
  });
});

describe('maxFeedForTarget', () => {
  it('depends on the radius and the target only', () => {
    expect(maxFeedForTarget(0.8, '1.6')).toEqual({
      ok: true,
      result: accepted(0.8, '0.15', '1.6').result.maxFeedForTargetRa,
    });
    expect(maxFeedForTarget(0.4, '1.6')).toEqual({
      ok: true,
      result: accepted(0.4, '0.3', '1.6').result.maxFeedForTargetRa,
    });
    expect(maxFeedForTarget(0.4, '')).toEqual({
      ok: false,
      refusal: 'Lütfen Hedef Ra Değeri (µm) alanına geçerli bir sayı giriniz.',
    });
    expect(maxFeedForTarget(0.4, '1e308')).toEqual({
      ok: false,
      refusal: 'Girilen değerler çok büyük: sonuç gösterilemiyor.',
    });
  });
});

describe('splitIsoGrade', () => {
  it.each([
    ['N7 (Standart Hassas Talaşlı İmalat)', 'N7', 'Standart Hassas Talaşlı İmalat'],
    ['N11+ (Çok Kaba Yüzey)', 'N11+', 'Çok Kaba Yüzey'],
    ['N10 (Ağır Kaba Talaş Kaldırma)', 'N10', 'Ağır Kaba Talaş Kaldırma'],
  ])('%s is %s with %s', (label, grade, description) => {
    expect(splitIsoGrade(label)).toEqual({ grade, description });
  });
});
