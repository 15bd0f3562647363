// Builds the SVG path data of a run of segments, one path per stroke style, so that a plot of
// 100k segments is a few path elements instead of one line element per segment.
import type { PlotScale } from './plotScale';

/** The columns of the toolpath that the plot reads (see the engine's ToolpathArrays). */
export interface PlotSegments {
  count: number;
  /** Six numbers per segment: start x, y, z, end x, y, z (mm). */
  points: Float64Array;
  /** 0 = G00, 1..3 = G01..G03. */
  motionTypes: Uint8Array;
  toolIndices: Uint16Array | Uint32Array;
}

/** rapidDone, rapidPending, cutPending, or cutDone:<palette index>. */
export type StyleKey = string;

const round2 = (value: number) => Math.round(value * 100) / 100;

class PathBuilder {
  private parts: string[] = [];
  private lastX = NaN;
  private lastY = NaN;

  /** Joined cut lines continue the subpath; rapid lines each start their own, so dashes restart. */
  add(x1: number, y1: number, x2: number, y2: number, joinable: boolean): void {
    if (!joinable || x1 !== this.lastX || y1 !== this.lastY) this.parts.push(`M${x1} ${y1}`);
    this.parts.push(`L${x2} ${y2}`);
    this.lastX = x2;
    this.lastY = y2;
  }

  text(): string {
    return this.parts.join('');
  }
}

/**
 * Path data by style for segments [start, end); those at or before `doneThrough` are done.
 * Done cut segments take their tool's palette colour (toolIndex modulo paletteSize).
 */
export function stylePaths(
  segments: PlotSegments,
  scale: PlotScale,
  start: number,
  end: number,
  doneThrough: number,
  paletteSize: number,
): Map<StyleKey, string> {
  const builders = new Map<StyleKey, PathBuilder>();
  const { points, motionTypes, toolIndices } = segments;
  for (let i = start; i < end; i++) {
    const rapid = motionTypes[i] === 0;
    const done = i <= doneThrough;
    const key = rapid
      ? done
        ? 'rapidDone'
        : 'rapidPending'
      : done
        ? `cutDone:${toolIndices[i] % paletteSize}`
        : 'cutPending';
    const p = 6 * i;
    const x1 = round2(scale.px(points[p]));
    const y1 = round2(scale.py(points[p + 1]));
    const x2 = round2(scale.px(points[p + 3]));
    const y2 = round2(scale.py(points[p + 4]));
    // A coordinate beyond the float range has no place in the plot; "Infinity" would void the whole path.
    if (!Number.isFinite(x1 + y1 + x2 + y2)) continue;
    let builder = builders.get(key);
    if (!builder) builders.set(key, (builder = new PathBuilder()));
    builder.add(x1, y1, x2, y2, !rapid);
  }
  const paths = new Map<StyleKey, string>();
  for (const [key, builder] of builders) paths.set(key, builder.text());
  return paths;
}
