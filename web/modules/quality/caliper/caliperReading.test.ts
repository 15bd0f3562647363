import { describe, expect, it } from 'vitest';
import { makeReading, nextReadingId, readingsFromMeasurements, roundToCaliperResolution } from './caliperReading';

const limits = { nominal: 30, usl: 30.021, lsl: 29.98 };

describe('reading ids', () => {
  it('starts at 1 and never reuses the id of a deleted reading', () => {
    expect(nextReadingId([])).toBe(1);
    const three = [1, 2, 3].map((id) => makeReading(id, 30.001, limits, '10:00:00'));
    const afterDeletingTwo = three.filter((reading) => reading.id !== 2);
    expect(nextReadingId(afterDeletingTwo)).toBe(4);
  });

  it('follows the highest id even when the newest reading was deleted first', () => {
    const readings = [5, 2].map((id) => makeReading(id, 30.001, limits, '10:00:00'));
    expect(nextReadingId(readings)).toBe(6);
  });
});

describe('readings', () => {
  it('rounds a taken value to 4 decimals, ties away from zero', () => {
    expect(roundToCaliperResolution(30.00049)).toBe(30.0005);
    expect(roundToCaliperResolution(30.00044)).toBe(30.0004);
  });

  it('lists the measurement box in order with ids 1 … n, values as received', () => {
    const readings = readingsFromMeasurements([30.00046, 30.025], limits, '09:05:00');
    expect(readings.map((r) => [r.id, r.value, r.status])).toEqual([
      [1, 30.00046, 'ok'],
      [2, 30.025, 'nok'],
    ]);
    expect(readings[1].deviation).toBeCloseTo(0.025, 12);
    expect(readings[1].timestamp).toBe('09:05:00');
  });
});
