// Display formats of the workbench (decimal point, no grouping).
import { isShowableFigure, shortestDecimal } from '../../../shell/forms';

/**
 * A figure the analysis could not make showable (a coordinate beyond the float range, or one of
 * 1e21 and above, which would print as "1e+25") is shown as a dash, never "NaN" or an exponent.
 */
export const notFiniteText = '—';

/** A number with fixed decimals, or the dash when it is not showable. */
export const fixed = (value: number, decimals: number): string =>
  isShowableFigure(value) ? value.toFixed(decimals) : notFiniteText;

/** mm as metres with two decimals. */
export const metresText = (mm: number): string => fixed(mm / 1000, 2);

/** A coordinate of the status strip (mm) with two decimals. */
export const coordinateText = (mm: number): string => fixed(mm, 2);

/** A feed (mm/min) in its shortest decimal form, without an exponent (F0.0000001). */
export const feedText = (mmPerMin: number): string =>
  isShowableFigure(mmPerMin) ? shortestDecimal(mmPerMin) : notFiniteText;

/**
 * Seconds as whole minutes and seconds, each at least two digits: 78.51 s → "01:18", 6000 s →
 * "100:00"; the dash for a time whose minutes are not showable.
 */
export function formatMinSec(seconds: number): string {
  if (!isShowableFigure(seconds / 60)) return notFiniteText;
  const safe = seconds > 0 ? seconds : 0;
  const minutes = Math.floor(safe / 60);
  const rest = Math.floor(safe % 60);
  return `${String(minutes).padStart(2, '0')}:${String(rest).padStart(2, '0')}`;
}

/** Seconds as minutes with one decimal. */
export const minutesText = (seconds: number): string => fixed(seconds / 60, 1);

/** A cycle time that can be handed to costing: its minutes are showable. */
export const cycleTimeShowable = (seconds: number): boolean => isShowableFigure(seconds / 60);

/** Cycle time handed to costing: minutes rounded to two decimals, as a number (28.824 s → 0.48). */
export const cycleTimeMinutes = (seconds: number): number => Number((seconds / 60).toFixed(2));
