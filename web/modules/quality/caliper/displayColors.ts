import type { DisplayState } from './deskFigures';
import type { ReadingStatus } from './readingVerdict';

export const displayColor: Record<DisplayState, string> = {
  out_of_tolerance: 'var(--accent-red)',
  near_edge: 'var(--accent-yellow)',
  in_tolerance: '#34d399',
};

export const markerColor: Record<DisplayState, string> = {
  out_of_tolerance: 'var(--accent-red)',
  near_edge: 'var(--accent-yellow)',
  in_tolerance: 'var(--accent-green)',
};

export const statusColor: Record<ReadingStatus, string> = {
  ok: 'var(--accent-green)',
  warning: 'var(--accent-yellow)',
  nok: 'var(--accent-red)',
};

/** Above the nominal yellow, below cyan, on it the given neutral colour. */
export const deviationColor = (deviationMm: number, neutral: string) =>
  deviationMm > 0 ? 'var(--accent-yellow)' : deviationMm < 0 ? 'var(--accent-cyan)' : neutral;

export const signedMm = (deviationMm: number) => `${deviationMm >= 0 ? '+' : ''}${deviationMm.toFixed(3)}`;
