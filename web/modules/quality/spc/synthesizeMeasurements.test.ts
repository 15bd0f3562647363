import { describe, expect, it } from 'vitest';
import { synthesizeMeasurements } from './synthesizeMeasurements';

describe('synthesizeMeasurements', () => {
  it('makes 35 four-decimal values about the middle of the tolerance', () => {
    let draw = 0;
    const values = synthesizeMeasurements(29.993, 29.98, () => [0, 0.25][draw++ % 2]);
    expect(values).toHaveLength(35);
    // u1 = 1 gives z = 0: every value is the middle of the band.
    expect(new Set(values)).toEqual(new Set(['29.9865']));
  });
});
