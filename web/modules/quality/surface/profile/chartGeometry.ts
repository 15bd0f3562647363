// Scales, ticks and the smoothed area of the profile chart, in SVG pixels.
import { evenTicks, stepDecimals } from '../../spc/chart/evenTicks';

export interface PlotBox {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/** A linear map of [domainMin, domainMax] onto [rangeFrom, rangeTo]. */
export function linearScale(domainMin: number, domainMax: number, rangeFrom: number, rangeTo: number) {
  const span = domainMax - domainMin || 1;
  return (value: number) => rangeFrom + ((value - domainMin) / span) * (rangeTo - rangeFrom);
}

/**
 * The height axis from 0 µm: multiples of one round step up to the first at or above `max`, which
 * tops the axis so the curve never touches the top.
 */
export function heightTicks(max: number): number[] {
  const top = max > 0 && Number.isFinite(max) ? max : 1;
  // Four parts give three to six ticks, as many as the chart's height holds.
  const ticks = evenTicks(0, top, 4);
  const last = ticks[ticks.length - 1];
  if (last >= top) return ticks;
  // Rounded like the other ticks, so 0.25 + 0.05 is 0.3.
  return [...ticks, Number((last + ticks[1] - ticks[0]).toPrecision(12))];
}

/** Labels for ticks at one step: as many decimals as the step needs to tell them apart, at least `minDecimals`. */
export function labelTicks(ticks: number[], minDecimals: number, unit: string) {
  const decimals = ticks.length > 1 ? Math.max(minDecimals, stepDecimals(ticks[1] - ticks[0])) : minDecimals;
  return ticks.map((value) => ({ value, label: `${value.toFixed(decimals)}${unit}` }));
}

type Point = readonly [number, number];

const sign = (value: number) => (value < 0 ? -1 : 1);

/** Tangents of a monotone cubic through the points (Steffen's method): no overshoot between them. */
function monotoneTangents(points: readonly Point[]): number[] {
  const n = points.length;
  if (n < 2) return [0];
  const slope = (a: Point, b: Point) => (b[1] - a[1]) / (b[0] - a[0] || 1);
  const tangents = new Array<number>(n).fill(0);
  for (let i = 1; i < n - 1; i += 1) {
    const [h0, h1] = [points[i][0] - points[i - 1][0], points[i + 1][0] - points[i][0]];
    const [s0, s1] = [slope(points[i - 1], points[i]), slope(points[i], points[i + 1])];
    const p = (s0 * h1 + s1 * h0) / (h0 + h1 || 1);
    tangents[i] = (sign(s0) + sign(s1)) * Math.min(Math.abs(s0), Math.abs(s1), 0.5 * Math.abs(p)) || 0;
  }
  // The ends: the parabola through the end point, its neighbour and the neighbour's tangent.
  const end = (a: Point, b: Point, neighbour: number) => (3 * slope(a, b) - neighbour) / 2;
  tangents[0] = n === 2 ? slope(points[0], points[1]) : end(points[0], points[1], tangents[1]);
  tangents[n - 1] = n === 2 ? tangents[0] : end(points[n - 2], points[n - 1], tangents[n - 2]);
  return tangents;
}

/** The monotone curve through the points as an SVG path, starting with its move. */
export function monotoneLine(points: readonly Point[]): string {
  if (points.length === 0) return '';
  const tangents = monotoneTangents(points);
  let path = `M${points[0][0]},${points[0][1]}`;
  for (let i = 1; i < points.length; i += 1) {
    const [x0, y0] = points[i - 1];
    const [x1, y1] = points[i];
    const third = (x1 - x0) / 3;
    path += `C${x0 + third},${y0 + tangents[i - 1] * third},${x1 - third},${y1 - tangents[i] * third},${x1},${y1}`;
  }
  return path;
}

/** The area under the curve down to `baseline`. */
export function monotoneArea(points: readonly Point[], baseline: number): string {
  if (points.length === 0) return '';
  return `${monotoneLine(points)}L${points[points.length - 1][0]},${baseline}L${points[0][0]},${baseline}Z`;
}
