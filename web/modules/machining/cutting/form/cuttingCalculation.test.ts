import { beforeAll, describe, expect, it } from 'vitest';
import { calculateMilling, calculateTurning, engineReady } from '../../../../engine';
import { calculateCutting } from './cuttingCalculation';
import { defaultCuttingFields, type CuttingFields } from './cuttingFields';

beforeAll(() => engineReady);

const milling = (changes: Partial<CuttingFields>) => calculateCutting({ ...defaultCuttingFields, ...changes });
const turning = (changes: Partial<CuttingFields>) => milling({ mode: 'turning', ...changes });

describe('calculateCutting reads the fields', () => {
  // [changes, the engine arguments D, z, Vc, fz, ap, ae]
  it.each<[Partial<CuttingFields>, [number, number, number, number, number, number]]>([
    [{}, [50, 4, 180, 0.15, 2, 35]],
    [{ teeth: '' }, [50, 1, 180, 0.15, 2, 35]],
    [{ teeth: '0' }, [50, 1, 180, 0.15, 2, 35]],
    [{ teeth: 'abc' }, [50, 1, 180, 0.15, 2, 35]],
    [{ teeth: '3.9' }, [50, 3, 180, 0.15, 2, 35]],
    [{ widthAe: '' }, [50, 4, 180, 0.15, 2, 50]],
    [{ widthAe: '0' }, [50, 4, 180, 0.15, 2, 50]],
    [{ widthAe: '1e400' }, [50, 4, 180, 0.15, 2, 50]],
    [{ widthAe: '80' }, [50, 4, 180, 0.15, 2, 80]],
    [{ diameter: '12,5 mm', feed: '0,08' }, [12.5, 4, 180, 0.08, 2, 35]],
    [{ depthAp: '0' }, [50, 4, 180, 0.15, 0, 35]],
  ])('milling with %j computes calculateMilling%j', (changes, args) => {
    expect(milling(changes)?.result).toEqual(calculateMilling(...args, 'C45', 0.85));
  });

  it('turning takes D, Vc, f and ap and ignores the teeth and ae fields', () => {
    const outcome = turning({ teeth: 'abc', widthAe: '-5', materialKey: 'GG25', efficiency: 0.7 });
    expect(outcome).toEqual({ result: calculateTurning(50, 180, 0.15, 2, 'GG25', 0.7), efficiency: 0.7 });
  });

  it.each<Partial<CuttingFields>>([
    { diameter: '' },
    { diameter: 'abc' },
    { diameter: '1e400' },
    { cuttingSpeed: '' },
    { feed: 'x0.15' },
    { depthAp: '' },
    { diameter: '0' },
    { diameter: '-50' },
    { cuttingSpeed: '-180' },
    { feed: '0' },
    { teeth: '-2' },
    // Negative depth or width would give negative power, or NaN, under the green band.
    { depthAp: '-2' },
    { widthAe: '-35' },
    // Beyond the float range: infinite power and force.
    { cuttingSpeed: '1e306' },
  ])('milling refuses %j', (changes) => {
    expect(milling(changes)).toBeNull();
  });

  it.each<Partial<CuttingFields>>([{ depthAp: '0' }, { depthAp: '-2' }, { feed: '-0.15' }, { diameter: '' }])(
    'turning refuses %j',
    (changes) => {
      expect(turning(changes)).toBeNull();
    },
  );
});
