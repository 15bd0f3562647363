import { describe, expect, it } from 'vitest';
import { loadBarPercent, machineLoadBand } from './machineLoadBand';

describe('machineLoadBand', () => {
  it.each([
    [0, 'var(--accent-green)', 'Düşük Yük / Kompakt Tezgâh'],
    [5.5, 'var(--accent-green)', 'Düşük Yük / Kompakt Tezgâh'],
    [5.500001, 'var(--accent-yellow)', 'Standart CNC Dik İşleme'],
    [11, 'var(--accent-yellow)', 'Standart CNC Dik İşleme'],
    [11.000001, 'var(--accent-red)', 'Ağır Sanayi / Yüksek Güç'],
    [40, 'var(--accent-red)', 'Ağır Sanayi / Yüksek Güç'],
  ])('%s kW: %s, %s', (powerKw, color, verdict) => {
    expect(machineLoadBand(powerKw)).toMatchObject({ color, verdict, overloaded: powerKw > 11 });
  });

  it.each([
    [2.8539, 19.026],
    [7.5, 50],
    [15, 100],
    [22, 100],
  ])('fills the bar for %s kW to %s %%', (powerKw, percent) => {
    expect(loadBarPercent(powerKw)).toBeCloseTo(percent, 3);
  });
});
