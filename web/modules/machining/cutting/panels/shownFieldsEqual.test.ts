import { describe, expect, it } from 'vitest';
import { defaultCuttingFields, type CuttingFields } from '../form/cuttingFields';
import { shownFieldsEqual } from './shownFieldsEqual';

interface Props {
  fields: CuttingFields;
  powerKw: number;
}

const equal = shownFieldsEqual<Props>(['idlePower', 'cuttingSecondsPerPart']);
const before: Props = { fields: defaultCuttingFields, powerKw: 2.85 };

describe('shownFieldsEqual', () => {
  it.each([
    ['a field the panel does not show', { fields: { ...defaultCuttingFields, diameter: '40' } }, true],
    ['a new record with the same texts', { fields: { ...defaultCuttingFields } }, true],
    ['a shown field', { fields: { ...defaultCuttingFields, cuttingSecondsPerPart: '60' } }, false],
    ['another property', { powerKw: 3.1 }, false],
  ])('%s changed: equal is %s', (_, change, expected) => {
    expect(equal(before, { ...before, ...change })).toBe(expected);
  });
});
