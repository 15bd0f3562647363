// What changed between two pictures of the 2D plot. A new analysis of the same program (a key
// that changed a comment, a line break, a feed) usually brings the same segments: then nothing
// is painted. A key in a coordinate changes one or two segments: then only those are.
import type { PlotPicture } from './paintPlot';
import type { PlotToolpath } from './plotToolpath';

export type PictureChange =
  | { kind: 'same' }
  | { kind: 'whole' }
  /** Segments [first, oldEnd) of the old picture became [first, newEnd) of the new; the rest moved by newEnd − oldEnd. */
  | { kind: 'segments'; first: number; oldEnd: number; newEnd: number };

const sameList = (a: readonly string[], b: readonly string[]) =>
  a === b || (a.length === b.length && a.every((value, i) => value === b[i]));

function sameFrame(a: PlotPicture, b: PlotPicture): boolean {
  const { scale: s, clip: c, colours } = a;
  const { scale: t, clip: d } = b;
  return (
    s.xMin === t.xMin &&
    s.xMax === t.xMax &&
    s.yMin === t.yMin &&
    s.yMax === t.yMax &&
    c.left === d.left &&
    c.top === d.top &&
    c.right === d.right &&
    c.bottom === d.bottom &&
    sameList(a.palette, b.palette) &&
    (Object.keys(colours) as Array<keyof typeof colours>).every((key) => colours[key] === b.colours[key])
  );
}

/** Whether segment i of a and segment j of b are drawn alike: ends, motion and tool. */
function sameSegment(a: PlotToolpath, i: number, b: PlotToolpath, j: number): boolean {
  if (a.motionTypes[i] !== b.motionTypes[j] || a.toolIndices[i] !== b.toolIndices[j]) return false;
  const p = a.points;
  const q = b.points;
  // z is not drawn.
  return (
    p[6 * i] === q[6 * j] &&
    p[6 * i + 1] === q[6 * j + 1] &&
    p[6 * i + 3] === q[6 * j + 3] &&
    p[6 * i + 4] === q[6 * j + 4]
  );
}

export function pictureChange(old: PlotPicture, next: PlotPicture): PictureChange {
  if (!sameFrame(old, next)) return { kind: 'whole' };
  const a = old.toolpath;
  const b = next.toolpath;
  if (a === b) return { kind: 'same' };
  if (!a || !b) return { kind: 'whole' };
  const shorter = Math.min(a.count, b.count);
  let first = 0;
  while (first < shorter && sameSegment(a, first, b, first)) first++;
  let tail = 0;
  while (tail < shorter - first && sameSegment(a, a.count - 1 - tail, b, b.count - 1 - tail)) tail++;
  if (first === a.count && first === b.count) return { kind: 'same' };
  return { kind: 'segments', first, oldEnd: a.count - tail, newEnd: b.count - tail };
}
