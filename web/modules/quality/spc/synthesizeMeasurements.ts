/**
 * 35 values of a centred process for limits handed over without measurements: mean in the middle
 * of the tolerance, σ one tenth of it (expected Cp about 1.67). Box–Muller, cosine branch, a fresh
 * pair per value; `random` gives uniform numbers in [0, 1). Each value as text with 4 decimals.
 */
export function synthesizeMeasurements(usl: number, lsl: number, random: () => number = Math.random): string[] {
  const middle = (usl + lsl) / 2;
  const sigma = 0.1 * (usl - lsl);
  const values: string[] = [];
  for (let i = 0; i < 35; i++) {
    const u1 = 1 - random();
    const u2 = random();
    const z = Math.sqrt(-2 * Math.log(u1)) * Math.cos(2 * Math.PI * u2);
    values.push((middle + z * sigma).toFixed(4));
  }
  return values;
}
