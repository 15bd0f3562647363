export type SimulatorMode = 'normal' | 'warning' | 'out_of_spec';

/**
 * A simulated caliper reading. `random` gives uniform numbers in [0, 1), drawn afresh at each use.
 * normal: Gaussian about the middle of the tolerance with σ = 10 % of it (Box–Muller, cosine branch);
 * warning: 2 % to 7 % of the tolerance inside a limit; out_of_spec: 2 % to 10 % beyond one.
 */
export function simulatedReading(mode: SimulatorMode, uslMm: number, lslMm: number, random: () => number): number {
  const toleranceMm = uslMm - lslMm;
  if (mode === 'normal') {
    const u1 = 1 - random();
    const u2 = random();
    const z = Math.sqrt(-2 * Math.log(u1)) * Math.cos(2 * Math.PI * u2);
    return (uslMm + lslMm) / 2 + z * 0.1 * toleranceMm;
  }
  const upperSide = random() > 0.5;
  if (mode === 'warning') {
    const offsetMm = (0.02 + 0.05 * random()) * toleranceMm;
    return upperSide ? uslMm - offsetMm : lslMm + offsetMm;
  }
  const offsetMm = (0.02 + 0.08 * random()) * toleranceMm;
  return upperSide ? uslMm + offsetMm : lslMm - offsetMm;
}
