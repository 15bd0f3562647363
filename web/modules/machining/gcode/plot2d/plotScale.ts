// Top-view mapping of the 2D plot: the stroke frame always spans 400 × 220 view-box units
// inside a 460 × 280 box with a 30-unit margin; X and Y are scaled separately.
import { defaultStrokeLimits, type LimitPair } from '../stroke/strokeLimits';

export const plotViewBox = { width: 460, height: 280 };
const margin = 30;
const frameWidth = 400;
const frameHeight = 220;

export interface PlotScale {
  xMin: number;
  xMax: number;
  yMin: number;
  yMax: number;
  px: (x: number) => number;
  py: (y: number) => number;
}

/** A pair without a finite positive width (equal, reversed, or overflowing) draws with the axis default. */
export function drawableRange(pair: LimitPair, fallback: LimitPair): LimitPair {
  const width = pair[1] - pair[0];
  return Number.isFinite(width) && width > 0 ? pair : fallback;
}

export function plotScale(x: LimitPair, y: LimitPair): PlotScale {
  const [xMin, xMax] = drawableRange(x, defaultStrokeLimits.x);
  const [yMin, yMax] = drawableRange(y, defaultStrokeLimits.y);
  const xSpan = xMax - xMin;
  const ySpan = yMax - yMin;
  return {
    xMin,
    xMax,
    yMin,
    yMax,
    px: (value) => margin + ((value - xMin) / xSpan) * frameWidth,
    py: (value) => margin + frameHeight - ((value - yMin) / ySpan) * frameHeight,
  };
}
