import { beforeAll, describe, expect, it } from 'vitest';
import type { CapabilityResult } from '../../../engine';
import { capabilityCards, statusPillText } from './capabilityCards';
import { defaultCapability } from './testing/defaultCapability';

let capability: CapabilityResult;
beforeAll(async () => {
  capability = await defaultCapability();
});

describe('capability cards', () => {
  // Cp 1.40 passes the 1.33 rule of the Cp card and is green.
  it('show the default analysis', () => {
    expect(capabilityCards(capability).map((c) => [c.value, c.color, c.sublabel])).toEqual([
      ['1.40', 'var(--accent-green)', 'Doğal Yayılım'],
      ['1.10', 'var(--accent-red)', 'Merkezleme Dahil'],
      ['30.0049', undefined, 'Sapma: +0.0049'],
      ['0.0049', undefined, 'Örneklem N: 25'],
      ['484', 'var(--accent-red)', 'Milyonda Parça'],
    ]);
    expect(statusPillText(capability.statusText)).toBe('Sınırda / Dikkat Gerektirir');
  });

  it('colour on the unrounded values', () => {
    const edge = { ...capability, cp: 1.3299, cpk: 1.33, ppmTotal: 62.9 };
    const [cp, cpk, , , ppm] = capabilityCards(edge);
    expect([cp.value, cp.color]).toEqual(['1.33', 'var(--accent-yellow)']);
    expect(cpk.color).toBe('var(--accent-green)');
    expect([ppm.value, ppm.color]).toEqual(['63', 'var(--accent-green)']);
  });
});
