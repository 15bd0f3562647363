import { describe, expect, it } from 'vitest';
import { tappingAt, tappingFor } from './tapping';
import { buildThreadSpec, type ThreadSeries } from './selectedThread';

describe('buildThreadSpec and the tapping figures at 400 rev/min, first and last size of each series', () => {
  // [series, size, nominal, pitch, drill, depth, feed, handed-over vc]
  it.each<[ThreadSeries, string, number, number, number, number, number, number]>([
    ['coarse', 'M3', 3, 0.5, 2.5, 0.307, 200, 3.8],
    ['coarse', 'M36', 36, 4, 32, 2.454, 1600, 45.2],
    ['fine', 'M8x1.0', 8, 1, 7, 0.613, 400, 10.1],
    ['fine', 'M20x1.5', 20, 1.5, 18.5, 0.92, 600, 25.1],
    ['bsp', 'G 1/8', 9.728, 0.907, 8.8, 0.581, 362.8, 12.2],
    ['bsp', 'G 1', 33.249, 2.309, 30.75, 1.478, 923.6, 41.8],
  ])('%s %s', (series, size, nominal, pitch, drill, depth, feed, vc) => {
    const thread = buildThreadSpec(series, size);
    expect(thread).toMatchObject({
      designation: size,
      nominalDiaMm: nominal,
      pitchMm: pitch,
      drillDiaMm: drill,
      depthMm: depth,
    });
    expect(tappingAt(400, thread)).toEqual({ speedRpm: 400, feed, handOver: { d: nominal, f: pitch, vc } });
  });

  it('names the series and reads the diameter from a fine designation', () => {
    expect(buildThreadSpec('coarse', 'M8').threadType).toBe('Metrik Standart (Kaba)');
    expect(buildThreadSpec('fine', 'M10x1.25')).toMatchObject({ nominalDiaMm: 10, threadType: 'Metrik İnce Diş' });
    expect(buildThreadSpec('bsp', 'G 1/4')).toMatchObject({ depthMm: 0.856, threadType: 'Gaz / Boru Dişi (BSP/G)' });
  });

  it.each<[ThreadSeries, string]>([
    ['fine', 'M8'],
    ['coarse', 'constructor'],
    ['bsp', ''],
  ])('falls back to the M8 coarse record for %s %j', (series, size) => {
    expect(buildThreadSpec(series, size)).toEqual({
      designation: 'M8',
      nominalDiaMm: 8,
      pitchMm: 1.25,
      drillDiaMm: 6.8,
      threadType: 'Metrik Standart (Kaba)',
      depthMm: 0.767,
    });
  });
});

describe('tappingFor', () => {
  const m8 = buildThreadSpec('coarse', 'M8');
  const tooLarge = { ok: false, refusal: 'Girilen değerler çok büyük: sonuç gösterilemiyor.' };

  it.each([
    ['400', 400, 500, 10.1],
    ['1000 dev', 1000, 1250, 25.1],
    ['250,5', 250.5, 313.1, 6.3],
    ['', 400, 500, 10.1],
    ['abc', 400, 500, 10.1],
    ['0', 400, 500, 10.1],
    ['-0', 400, 500, 10.1],
    // Not refused: a negative speed gives its own negative feed and cutting speed.
    ['-400', -400, -500, -10.1],
    ['-0.5', -0.5, -0.6, -0],
    ['7.9e20', 7.9e20, 9.875e20, 1.9854865570687492e19],
  ])('%j gives N %s, F %s and hands over vc %s', (text, speedRpm, feed, vc) => {
    expect(tappingFor(text, m8)).toEqual({ ok: true, result: { speedRpm, feed, handOver: { d: 8, f: 1.25, vc } } });
  });

  // Figures of 1e21 or more print in exponent form; a numeral beyond the largest number is no
  // missing number either, so none of these falls back to 400.
  it.each(['1e21', '3.2e21', '-1e25', '1e25', '1e308', '1e400', '-1e400'])('refuses %j', (text) => {
    expect(tappingFor(text, m8)).toEqual(tooLarge);
  });

  it('refuses 400 nines', () => {
    expect(tappingFor('9'.repeat(400), m8)).toEqual(tooLarge);
  });

  it('refuses a speed whose feed alone reaches 1e21 on a coarse pitch', () => {
    // 8e20 rev/min is showable; on M36's 4 mm pitch the feed is 3.2e21 mm/min.
    expect(tappingFor('8e20', buildThreadSpec('coarse', 'M36'))).toEqual(tooLarge);
  });
});
