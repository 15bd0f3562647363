import { describe, expect, it } from 'vitest';
import { defaultOperatorName } from '../../settings';
import { operatorInitials, profileFormFrom, shiftLabel } from './operatorProfile';

describe('operatorInitials', () => {
  it.each([
    ['Kalite Kontrol Birimi', 'KB'],
    ['metroloji', 'ME'],
    ['  metroloji  ', 'ME'],
    ['ilk şef', 'IŞ'],
    ['ırmak ışık', 'II'],
    ['Kalite  Birimi', 'KB'],
    ['   ', 'OP'],
    ['', 'OP'],
    [undefined, 'OP'],
    ['Ö', 'Ö'],
    ['🔧 Usta', '🔧U'],
  ])('%j gives %s', (name, initials) => {
    expect(operatorInitials(name)).toBe(initials);
  });
});

describe('shiftLabel', () => {
  it.each([
    ['2. Vardiya (16:00 - 24:00)', '2. Vardiya'],
    ['Vardiya 1 (Gündüz)', 'Vardiya 1'],
    ['Gece', 'Gece'],
    ['(08:00)', '1. Vardiya'],
    ['', '1. Vardiya'],
    [undefined, '1. Vardiya'],
  ])('%j shows as %s', (shift, label) => {
    expect(shiftLabel(shift)).toBe(label);
  });
});

describe('profileFormFrom', () => {
  it('takes the fallbacks for empty fields and the first shift option for an unknown shift', () => {
    expect(
      profileFormFrom({ operator: '', operatorTitle: '', machine: '', company: '', shift: 'Vardiya 1 (Gündüz)' }),
    ).toEqual({
      operator: defaultOperatorName,
      title: 'Metroloji & CNC Sorumlusu',
      machine: 'CNC-MILL-01',
      company: 'Duvrek Talaşlı İmalat Sanayi A.Ş.',
      shift: '1. Vardiya (08:00 - 16:00)',
    });
    expect(profileFormFrom({ shift: '3. Vardiya (24:00 - 08:00)' }).shift).toBe('3. Vardiya (24:00 - 08:00)');
  });
});
