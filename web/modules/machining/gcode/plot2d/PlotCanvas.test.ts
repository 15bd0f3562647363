import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { PlotPicture } from './paintPlot';
import { PlotCanvas } from './PlotCanvas';
import { plotLayout, visibleRect } from './plotLayout';
import { plotScale } from './plotScale';
import type { PlotToolpath } from './plotToolpath';
import { contextOf, useCoverageCanvases } from './testing/coverageCanvas';
import { testColours as colours, testPalette as palette } from './testing/plotStyles';

let undoCanvases: () => void;
beforeAll(() => {
  undoCanvases = useCoverageCanvases();
});
afterAll(() => undoCanvases());

// 460 × 280 device px: one px per view-box unit, so pending strokes are hairlines and done cuts 2.5 px.
const layout = plotLayout(460, 280);

interface Segment {
  from: [number, number];
  to: [number, number];
  rapid?: boolean;
  tool?: number;
}

/** Passes of short cuts by two tools, rapids between them, and a long diagonal across them. */
function pocket(): Segment[] {
  const segments: Segment[] = [];
  let at: [number, number] = [-100, -60];
  for (let pass = 0; pass < 6; pass++) {
    const y = -60 + pass * 24;
    segments.push({ from: at, to: [-100, y], rapid: true });
    at = [-100, y];
    for (let step = 1; step <= 5; step++) {
      const next: [number, number] = [-100 + step * 40, y + (step % 2) * 10];
      segments.push({ from: at, to: next, tool: pass < 3 ? 0 : 1 });
      at = next;
    }
  }
  segments.push({ from: at, to: [-120, -80], tool: 1 });
  return segments;
}

function toolpathOf(segments: Segment[]): PlotToolpath {
  return {
    count: segments.length,
    points: new Float64Array(segments.flatMap(({ from, to }) => [...from, 0, ...to, 0])),
    motionTypes: new Uint8Array(segments.map((s) => (s.rapid ? 0 : 1))),
    toolIndices: new Uint16Array(segments.map((s) => s.tool ?? 0)),
  };
}

function pictureOf(segments: Segment[], overrides: Partial<PlotPicture> = {}): PlotPicture {
  return {
    toolpath: toolpathOf(segments),
    scale: plotScale([-250, 250], [-200, 200]),
    palette,
    colours,
    clip: visibleRect(layout, 8),
    ...overrides,
  };
}

/** A plot with its done segments through `done` painted in one pass with `picture`. */
function plotWith(picture: PlotPicture, done: number) {
  const canvas = document.createElement('canvas');
  const plot = new PlotCanvas(canvas);
  plot.setLayout(layout);
  plot.setProgress(done);
  plot.setPicture(picture);
  return { canvas, plot, visible: contextOf(canvas) };
}

const done = 8;
const moved = (index: number, change: (segment: Segment) => Segment) => (segments: Segment[]) =>
  segments.map((segment, i) => (i === index ? change(segment) : segment));
/** Moves the end of segment i and the start of the one after it, as a typed coordinate does. */
const movedEnd = (i: number, dx: number, dy: number) => (segments: Segment[]) =>
  segments.map((s, k): Segment => {
    if (k === i) return { ...s, to: [s.to[0] + dx, s.to[1] + dy] };
    if (k === i + 1) return { ...s, from: [s.from[0] + dx, s.from[1] + dy] };
    return s;
  });

describe('PlotCanvas after a new picture', () => {
  it.each<[string, 'nothing' | 'part' | 'whole', (segments: Segment[]) => Segment[]]>([
    ['same segments in new arrays', 'nothing', (s) => s.map((segment) => ({ ...segment }))],
    ['the end of a pending cut moves a little', 'part', movedEnd(20, 0.4, 0.2)],
    ['the end of a done cut moves a little', 'part', movedEnd(4, -0.3, 0.5)],
    ['a pending cut moves across the plot', 'part', movedEnd(26, -180, 90)],
    ['a pending cut changes tool', 'part', moved(22, (s) => ({ ...s, tool: 0 }))],
    ['a rapid moves', 'part', movedEnd(12, 5, -3)],
    ['a done cut changes tool (another done colour)', 'whole', moved(3, (s) => ({ ...s, tool: 1 }))],
    ['a pending cut becomes a rapid', 'whole', moved(20, (s) => ({ ...s, rapid: true }))],
    ['a segment is inserted', 'whole', (s) => [...s.slice(0, 15), { from: [0, 0], to: [10, 10] }, ...s.slice(15)]],
    ['a segment leaves the canvas', 'whole', moved(20, (s) => ({ ...s, to: [1e6, 1e6], from: [1e6 - 5, 1e6] }))],
  ])('%s: painted as a whole paint paints it (%s)', (_, expected, change) => {
    const before = pocket();
    const after = change(before);
    const incremental = plotWith(pictureOf(before), done);
    const clearsBefore = incremental.visible.wholeClears;
    const entriesBefore = incremental.visible.pixels.map((entries) => entries.join('\n'));
    incremental.plot.setPicture(pictureOf(after));
    const whole = plotWith(pictureOf(after), done);

    const shown = incremental.visible.pixels.map((entries) => entries.join('\n'));
    const wanted = whole.visible.pixels.map((entries) => entries.join('\n'));
    const differing = shown.flatMap((entries, i) => (entries === wanted[i] ? [] : [i]));
    expect(differing).toEqual([]);

    const repaintedWhole = incremental.visible.wholeClears > clearsBefore;
    const touched = shown.filter((entries, i) => entries !== entriesBefore[i]).length;
    if (expected === 'whole') expect(repaintedWhole).toBe(true);
    else expect(repaintedWhole).toBe(false);
    if (expected === 'nothing') expect(touched).toBe(0);
  });

  it('paints everything again for a new frame or theme', () => {
    const plot = plotWith(pictureOf(pocket()), done);
    const clears = plot.visible.wholeClears;
    plot.plot.setPicture(pictureOf(pocket(), { scale: plotScale([-200, 250], [-200, 200]) }));
    plot.plot.setPicture(pictureOf(pocket(), { colours: { ...colours, accent: 'other' } }));
    expect(plot.visible.wholeClears).toBe(clears + 2);
  });
});

describe('PlotCanvas bitmaps', () => {
  it('resizes its canvases rather than making new ones, and gives them back when disposed', () => {
    const createElement = vi.spyOn(document, 'createElement');
    const canvas = document.createElement('canvas');
    const plot = new PlotCanvas(canvas);
    const made = createElement.mock.results.map((result) => result.value as HTMLElement);
    for (const size of [460, 300, 500]) {
      plot.setLayout(plotLayout(size, 280));
      plot.setPicture(pictureOf(pocket()));
    }
    const canvases = createElement.mock.results
      .map((result) => result.value as HTMLElement)
      .filter((element): element is HTMLCanvasElement => element instanceof HTMLCanvasElement);
    expect(canvases).toHaveLength(made.filter((element) => element instanceof HTMLCanvasElement).length);
    expect(canvases.every((element) => element.width > 0)).toBe(true);
    plot.dispose();
    expect(canvases.map((element) => [element.width, element.height])).toEqual(canvases.map(() => [0, 0]));
    createElement.mockRestore();
  });
});
