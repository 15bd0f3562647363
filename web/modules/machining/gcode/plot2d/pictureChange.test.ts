import { describe, expect, it } from 'vitest';
import type { PlotPicture } from './paintPlot';
import { pictureChange } from './pictureChange';
import { plotScale } from './plotScale';
import type { PlotToolpath } from './plotToolpath';

// Four segments: start x, y, z, end x, y, z each.
const toolpath = (edit: (t: PlotToolpath) => void = () => {}): PlotToolpath => {
  const t = {
    count: 4,
    points: new Float64Array([0, 0, 0, 10, 0, 0, 10, 0, 0, 10, 10, 0, 10, 10, 0, 0, 10, 0, 0, 10, 0, 0, 0, 5]),
    motionTypes: new Uint8Array([0, 1, 1, 1]),
    toolIndices: new Uint16Array([0, 0, 0, 1]),
  };
  edit(t);
  return t;
};
const picture = (edit: Partial<PlotPicture> = {}): PlotPicture => ({
  toolpath: toolpath(),
  scale: plotScale([-250, 250], [-200, 200]),
  palette: ['a', 'b'],
  colours: { border: 'b', textSecondary: 't', accent: 'a', accentCyan: 'c', accentYellow: 'y' },
  clip: { left: -8, top: -8, right: 468, bottom: 288 },
  ...edit,
});

describe('pictureChange', () => {
  it.each<[string, Partial<PlotPicture>]>([
    ['limits', { scale: plotScale([-250, 251], [-200, 200]) }],
    ['canvas size', { clip: { left: -8, top: -8, right: 470, bottom: 288 } }],
    ['theme colour', { colours: { ...picture().colours, accentYellow: 'Y' } }],
    ['palette', { palette: ['a', 'B'] }],
    ['no toolpath any more', { toolpath: null }],
  ])('asks for a whole paint when the %s changes', (_, edit) => {
    expect(pictureChange(picture(), picture(edit))).toEqual({ kind: 'whole' });
  });

  it.each<[string, (t: PlotToolpath) => void, [number, number, number]]>([
    ['an end point x', (t) => (t.points[9] = 11), [1, 2, 2]],
    ['an end and the next start', (t) => ((t.points[10] = 9), (t.points[13] = 9)), [1, 3, 3]],
    ['a motion type', (t) => (t.motionTypes[3] = 0), [3, 4, 4]],
    ['a tool', (t) => (t.toolIndices[0] = 1), [0, 1, 1]],
    [
      'a segment inserted',
      (t) => {
        t.count = 5;
        t.points = new Float64Array([...t.points.slice(0, 12), 5, 5, 0, 6, 6, 0, ...t.points.slice(12)]);
        t.motionTypes = new Uint8Array([0, 1, 9, 1, 1]);
        t.toolIndices = new Uint16Array([0, 0, 0, 0, 1]);
      },
      [2, 2, 3],
    ],
    ['the last segment removed', (t) => (t.count = 3), [3, 4, 3]],
  ])('finds the changed segments when %s changes', (_, edit, [first, oldEnd, newEnd]) => {
    expect(pictureChange(picture(), picture({ toolpath: toolpath(edit) }))).toEqual({
      kind: 'segments',
      first,
      oldEnd,
      newEnd,
    });
  });

  it.each<[string, (t: PlotToolpath) => void]>([
    ['nothing', () => {}],
    ['only z, which the top view does not show', (t) => (t.points[23] = -3)],
  ])('finds the same picture in new arrays when %s changes', (_, edit) => {
    expect(pictureChange(picture(), picture({ toolpath: toolpath(edit) }))).toEqual({ kind: 'same' });
  });
});
