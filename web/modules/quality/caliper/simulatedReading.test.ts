import { describe, expect, it } from 'vitest';
import { classifyReading } from './readingVerdict';
import { simulatedReading } from './simulatedReading';

function sequence(...values: number[]): () => number {
  let i = 0;
  return () => values[i++ % values.length];
}

describe('simulatedReading', () => {
  it('centres the normal mode on the middle of the tolerance, not the nominal', () => {
    // u1 = 1 − 0 gives z = 0.
    expect(simulatedReading('normal', 30.021, 29.98, sequence(0, 0.3))).toBeCloseTo(30.0005, 12);
  });

  it('puts every warning reading in the warning band and every out-of-tolerance reading beyond a limit', () => {
    for (const u of [0, 0.2, 0.5, 0.51, 0.99]) {
      const warning = simulatedReading('warning', 30.021, 29.98, sequence(u, u));
      const reject = simulatedReading('out_of_spec', 30.021, 29.98, sequence(u, u));
      expect(classifyReading(warning, 30.021, 29.98).status).toBe('warning');
      expect(classifyReading(reject, 30.021, 29.98).status).toBe('nok');
    }
  });

  it('chooses the upper side only when the draw is above one half', () => {
    expect(simulatedReading('out_of_spec', 30.021, 29.98, sequence(0.5, 0))).toBeLessThan(29.98);
    expect(simulatedReading('out_of_spec', 30.021, 29.98, sequence(0.51, 0))).toBeGreaterThan(30.021);
  });
});
