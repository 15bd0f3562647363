// Display formats of the workbench (decimal point, no grouping).

/** A figure the analysis could not make finite (a coordinate beyond the float range) is shown as a dash, never "NaN". */
export const notFiniteText = '—';

/** A number with fixed decimals, or the dash when it is not finite. */
export const fixed = (value: number, decimals: number): string =>
  Number.isFinite(value) ? value.toFixed(decimals) : notFiniteText;

/** mm as metres with two decimals. */
export const metresText = (mm: number): string => fixed(mm / 1000, 2);

/** A coordinate of the status strip (mm) with two decimals. */
export const coordinateText = (mm: number): string => fixed(mm, 2);

/** A feed (mm/min) in its shortest decimal form. */
export const feedText = (mmPerMin: number): string => (Number.isFinite(mmPerMin) ? String(mmPerMin) : notFiniteText);

/** Seconds as whole minutes and seconds, each at least two digits: 78.51 s → "01:18", 6000 s → "100:00". */
export function formatMinSec(seconds: number): string {
  const safe = Number.isFinite(seconds) && seconds > 0 ? seconds : 0;
  const minutes = Math.floor(safe / 60);
  const rest = Math.floor(safe % 60);
  return `${String(minutes).padStart(2, '0')}:${String(rest).padStart(2, '0')}`;
}

/** Seconds as minutes with one decimal. */
export const minutesText = (seconds: number): string => fixed(seconds / 60, 1);

/** Cycle time handed to costing: minutes rounded to two decimals, as a number (28.824 s → 0.48). */
export const cycleTimeMinutes = (seconds: number): number => Number((seconds / 60).toFixed(2));
