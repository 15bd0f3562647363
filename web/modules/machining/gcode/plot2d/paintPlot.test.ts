import { describe, expect, it } from 'vitest';
import { paintSegments, strokeWidth, type PlotMode, type PlotPicture } from './paintPlot';
import { PlanStore } from './plotPlan';
import { plotScale } from './plotScale';
import type { PlotToolpath } from './plotToolpath';
import { testColours as colours, testPalette as palette } from './testing/plotStyles';

/** Records each stroke: its style and its subpaths as point lists. */
function recordingContext() {
  const strokes: Array<{ colour: string; width: number; dash: number[]; alpha: number; paths: number[][][] }> = [];
  let paths: number[][][] = [];
  let dash: number[] = [];
  const ctx = {
    strokeStyle: '',
    fillStyle: '',
    lineWidth: 1,
    globalAlpha: 1,
    font: '',
    setLineDash: (value: number[]) => (dash = value),
    beginPath: () => (paths = []),
    moveTo: (x: number, y: number) => paths.push([[x, y]]),
    lineTo: (x: number, y: number) => paths.at(-1)!.push([x, y]),
    stroke: () =>
      strokes.push({ colour: String(ctx.strokeStyle), width: ctx.lineWidth, dash, alpha: ctx.globalAlpha, paths }),
    fillText: () => {},
    strokeRect: () => {},
  };
  return { ctx, strokes };
}

// A rapid to (80, 0), a cut to (80, 60) by tool 0, a cut back to (0, 60) by tool 8.
const toolpath: PlotToolpath = {
  count: 3,
  points: new Float64Array([0, 0, 0, 80, 0, 0, 80, 0, 0, 80, 60, 0, 80, 60, 0, 0, 60, 0]),
  motionTypes: new Uint8Array([0, 1, 1]),
  toolIndices: new Uint16Array([0, 0, 8]),
};
const picture = (source: PlotToolpath): PlotPicture => ({
  toolpath: source,
  scale: plotScale([-250, 250], [-200, 200]),
  palette,
  colours,
  clip: { left: -10, top: -10, right: 470, bottom: 290 },
});

/** Paints segments first … last at two device px per unit, where every width is drawn as given. */
function paint(
  ctx: ReturnType<typeof recordingContext>['ctx'],
  source: PlotToolpath,
  first: number,
  last: number,
  done: boolean,
) {
  const shown = picture(source);
  const plan = new PlanStore().build({ ...shown, paletteSize: palette.length });
  const mode: PlotMode = done ? 'done' : 'pending';
  paintSegments({ ctx, pixelsPerUnit: 2 }, shown, plan, mode, { first, last });
}

describe('paintSegments', () => {
  it('paints pending segments in the dim styles, cuts joined into one subpath', () => {
    const { ctx, strokes } = recordingContext();
    paint(ctx, toolpath, 0, 2, false);
    expect(strokes).toEqual([
      {
        colour: 'yellow',
        width: 1,
        dash: [3, 3],
        alpha: 0.25,
        paths: [
          [
            [230, 140],
            [294, 140],
          ],
        ],
      },
      {
        colour: 'accent',
        width: 1,
        dash: [],
        alpha: 0.25,
        paths: [
          [
            [294, 140],
            [294, 107],
            [230, 107],
          ],
        ],
      },
    ]);
  });

  it('paints done cuts in their tool colour (index modulo the palette), each colour its own stroke', () => {
    const { ctx, strokes } = recordingContext();
    paint(ctx, toolpath, 0, 2, true);
    expect(strokes.map(({ colour, width, dash, alpha }) => [colour, width, dash, alpha])).toEqual([
      ['yellow', 1.5, [3, 3], 1],
      ['p0', 2.5, [], 1],
      ['p1', 2.5, [], 1],
    ]);
    expect(strokes[2].paths).toEqual([
      [
        [294, 107],
        [230, 107],
      ],
    ]);
  });

  it('paints only its own range', () => {
    const { ctx, strokes } = recordingContext();
    paint(ctx, toolpath, 1, 1, false);
    expect(strokes.map((stroke) => stroke.paths)).toEqual([
      [
        [
          [294, 140],
          [294, 107],
        ],
      ],
    ]);
  });

  it('leaves out lines to infinity and cuts a far line at the canvas', () => {
    const far: PlotToolpath = {
      count: 3,
      points: new Float64Array([0, 0, 0, Infinity, 0, 0, Infinity, 0, 0, -Infinity, 0, 0, 0, 0, 0, 1e300, 0, 0]),
      motionTypes: new Uint8Array([0, 0, 1]),
      toolIndices: new Uint16Array([0, 0, 0]),
    };
    const { ctx, strokes } = recordingContext();
    paint(ctx, far, 0, 2, true);
    expect(strokes.map((stroke) => stroke.paths)).toEqual([
      [
        [
          [230, 140],
          [470, 140],
        ],
      ],
    ]);
  });
});

describe('strokeWidth', () => {
  it.each([
    ['1 unit at 1.107 px per unit: a hairline', 1, 1.107, 0.999 / 1.107],
    ['1 unit at exactly 1.25 px', 1, 1.25, 0.999 / 1.25],
    ['thinner than a pixel already: as given', 0.8, 1.107, 0.8],
    ['1.5 units at 1.107 px (1.66 px): as given', 1.5, 1.107, 1.5],
    ['1 unit in the export at twice the size: as given', 1, 2.214, 1],
  ])('%s', (_, units, pixelsPerUnit, expected) => {
    expect(strokeWidth(units, pixelsPerUnit)).toBeCloseTo(expected, 12);
  });
});
