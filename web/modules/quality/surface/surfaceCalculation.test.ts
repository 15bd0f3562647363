import { beforeAll, describe, expect, it } from 'vitest';
import { calculateSurface, engineReady } from '../../../engine';
import { calculateSurfaceOutcome, noseRadiiMm, safeFeedAtThreeDecimals } from './surfaceCalculation';
import { splitIsoGrade } from './results/surfaceCards';

beforeAll(() => engineReady);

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
    const outcome = calculateSurfaceOutcome(0.8, '0.15', '1.6')!;
    expect(outcome.result.raUm).toBeCloseTo(0.87890625, 12);
    expect(outcome.profile).toHaveLength(300);
    expect(outcome.profile[0]).toEqual({ x: -0.15, y: 3.523 });
  });

  it.each([
    ['', '1.6'],
    ['abc', '1.6'],
    ['0', '1.6'],
    ['-0.15', '1.6'],
    ['0.15', '0'],
    ['0.15', '-1'],
    ['0.15', ''],
    ['1e400', '1.6'],
    ['1e200', '1.6'],
    ['0.15', '1e308'],
  ])('refuses feed %j with target %j', (feed, target) => {
    expect(calculateSurfaceOutcome(0.8, feed, target)).toBeNull();
  });

  it('keeps the profile array for a target change and samples anew for a feed or radius change', () => {
    const first = calculateSurfaceOutcome(0.8, '0.15', '1.6')!;
    const retargeted = calculateSurfaceOutcome(0.8, '0.15 mm', '0.8', first)!;
    expect(retargeted.profile).toBe(first.profile);
    expect(retargeted.result.maxFeedForTargetRa).toBeLessThan(first.result.maxFeedForTargetRa);
    expect(calculateSurfaceOutcome(0.8, '0.2', '0.8', first)!.profile).not.toBe(first.profile);
    expect(calculateSurfaceOutcome(0.4, '0.15', '0.8', first)!.profile).not.toEqual(first.profile);
  });

  it('reads a decimal comma and computes a feed of 0.0005 as 0.001 (N2)', () => {
    expect(calculateSurfaceOutcome(0.4, '0,15', '1,6')?.result.rthUm).toBeCloseTo(7.03125, 10);
    expect(calculateSurfaceOutcome(0.8, '0.0005', '1.6')?.result).toMatchObject({
      feedMmRev: 0.001,
      isoGrade: expect.stringMatching(/^N2 /),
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
