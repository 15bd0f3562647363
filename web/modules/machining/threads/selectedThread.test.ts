import { describe, expect, it } from 'vitest';
import { synchronousFeed, tappingHandOver, tappingSpeedRpm } from './tapping';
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
    expect(synchronousFeed(400, thread)).toBe(feed);
    expect(tappingHandOver(thread, 400)).toEqual({ d: nominal, f: pitch, vc });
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

describe('tappingSpeedRpm', () => {
  const m8 = buildThreadSpec('coarse', 'M8');
  it.each([
    ['400', 400],
    ['1000 dev', 1000],
    ['250,5', 250.5],
    ['', 400],
    ['abc', 400],
    ['0', 400],
    ['-400', 400],
    ['1e400', 400],
    ['1e308', 400],
    // Finite, but a feed of 4e21 mm/min or a speed of 1e21 would print in exponent form.
    ['3.2e21', 400],
    ['1e21', 400],
    ['7.9e20', 790000000000000000000],
  ])('%j gives %s rev/min', (text, rpm) => {
    expect(tappingSpeedRpm(text, m8)).toBe(rpm);
  });

  it('gives M10 at 1000 rev/min a feed of 1500 and hands over vc 31.4', () => {
    const m10 = buildThreadSpec('coarse', 'M10');
    expect(synchronousFeed(1000, m10)).toBe(1500);
    expect(tappingHandOver(m10, 1000).vc).toBe(31.4);
  });
});
