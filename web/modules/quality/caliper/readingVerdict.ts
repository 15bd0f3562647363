export type ReadingStatus = 'ok' | 'warning' | 'nok';

export interface ReadingVerdict {
  status: ReadingStatus;
  reason: string;
}

// Float noise of the subtractions is far below a caliper's resolution: 1e-9 mm keeps a value that
// lies exactly 10 % of the tolerance from a limit (30.004 against 29.995/30.005) out of the band.
const bandSlackMm = 1e-9;

/** Inside the tolerance but within 10 % of it from a limit (the limits themselves included). */
export function isNearToleranceEdge(valueMm: number, uslMm: number, lslMm: number): boolean {
  const bandMm = 0.1 * (uslMm - lslMm) - bandSlackMm;
  return uslMm - valueMm < bandMm || valueMm - lslMm < bandMm;
}

export function classifyReading(valueMm: number, uslMm: number, lslMm: number): ReadingVerdict {
  if (valueMm > uslMm) {
    return { status: 'nok', reason: `Üst Limit Aşımı (+${((valueMm - uslMm) * 1000).toFixed(1)} µm)` };
  }
  if (valueMm < lslMm) {
    return { status: 'nok', reason: `Alt Limit Aşımı (-${((lslMm - valueMm) * 1000).toFixed(1)} µm)` };
  }
  if (isNearToleranceEdge(valueMm, uslMm, lslMm)) {
    return { status: 'warning', reason: 'Tolerans Sınırına Yakın (Kritik)' };
  }
  return { status: 'ok', reason: 'Tolerans İçi (Kabul)' };
}
