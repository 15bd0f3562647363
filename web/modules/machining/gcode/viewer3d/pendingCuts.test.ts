import { describe, expect, it } from 'vitest';
import * as THREE from 'three';
import { PathLines, type PathSource } from './pathLines';
import { createSceneMaterials } from './sceneMaterials';

// G00, then four cuts along X side by side, then a G00: a sparse path keeps every cut line.
const points = [
  [0, 0, 5, 0, 0, 0],
  [-50, 0, 0, 50, 0, 0],
  [-50, 20, 0, 50, 20, 0],
  [-50, 40, 0, 50, 40, 0],
  [-50, 60, 0, 50, 60, 0],
  [50, 60, 0, 50, 60, 5],
];
const source: PathSource = {
  count: points.length,
  points: new Float64Array(points.flat()),
  motionTypes: new Uint8Array([0, 1, 1, 1, 1, 0]),
  toolIndices: new Uint16Array(points.length),
};

/** Top view of the scene's x (−100 … 100) and z (−100 … 100) onto a 200 × 200 buffer. */
const topView = new THREE.Matrix4().set(0.01, 0, 0, 0, 0, 0, 0.01, 0, 0, 0.01, 0, 0, 0, 0, 0, 1);
const size = { width: 200, height: 200 };

const drawnCutSlots = (path: PathLines) => {
  const [, cut, pending] = path.group.children as THREE.LineSegments[];
  const { start, count } = pending.geometry.drawRange;
  const index = pending.geometry.getIndex()!.array;
  return {
    done: cut.geometry.drawRange.count / 2,
    pending: Array.from(
      index.slice(start, start + count).filter((_, i) => i % 2 === 0),
      (vertex) => vertex / 2,
    ),
  };
};

describe('done cuts from the cut buffer, pending ones from the thinned lines', () => {
  it.each([
    [-1, 0, [0, 1, 2, 3]],
    [0, 0, [0, 1, 2, 3]],
    [2, 2, [2, 3]],
    [5, 4, []],
  ])('with segment %i as the last done, %i cut slots are done', (doneThrough, done, pending) => {
    const path = new PathLines(source, ['#38bdf8'], createSceneMaterials());
    path.fitToView(topView, size);
    path.colourRange(0, source.count - 1, doneThrough);
    expect(drawnCutSlots(path)).toEqual({ done, pending });
  });

  it('keeps the playback step when the view is thinned again', () => {
    const path = new PathLines(source, ['#38bdf8'], createSceneMaterials());
    path.colourRange(0, source.count - 1, 3);
    path.fitToView(topView, size);
    expect(drawnCutSlots(path)).toEqual({ done: 3, pending: [3] });
  });
});
