import { describe, expect, it } from 'vitest';
import { turkishCaps } from './turkishCaps';

describe('turkishCaps', () => {
  it.each([
    ['σ (Standart Sapma)', 'σ (STANDART SAPMA)'],
    ['µ cinsinden sapma', 'µ CİNSİNDEN SAPMA'],
    ['Ø çap ölçüsü', 'Ø ÇAP ÖLÇÜSÜ'],
    ['işleme süresi', 'İŞLEME SÜRESİ'],
    ['ılık', 'ILIK'],
    ['Δ sapma, α açısı', 'Δ SAPMA, α AÇISI'],
    ['Cp (Potansiyel)', 'CP (POTANSİYEL)'],
    ['ß', 'SS'],
    ['', ''],
  ])('writes %j as %j', (text, caps) => {
    expect(turkishCaps(text)).toBe(caps);
  });
});
