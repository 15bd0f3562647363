import type { FitType } from '../../../engine';

const um = (mm: number) => mm * 1000;

export const toleranceText = (tolMm: number) => `T = ${um(tolMm).toFixed(0)} µm`;

/** A deviation in µm with its sign; "+" also for zero (es of an h shaft reads +0.0 µm). */
export function deviationText(deviationMm: number): string {
  const value = um(deviationMm);
  return `${value >= 0 ? '+' : ''}${value.toFixed(1)} µm`;
}

export const limitText = (sizeMm: number) => `${sizeMm.toFixed(4)} mm`;

/** A µm value as it is, minus sign kept, no plus sign. */
export const umText = (mm: number) => `${um(mm).toFixed(1)} µm`;
export const clearanceMmText = (clearanceMm: number) => `(${clearanceMm.toFixed(4)} mm)`;

export const fitTypeColor: Record<FitType, string> = {
  CLEARANCE: 'var(--accent-green)',
  TRANSITION: 'var(--accent-yellow)',
  INTERFERENCE: 'var(--accent-red)',
};
