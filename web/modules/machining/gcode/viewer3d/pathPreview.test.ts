import { describe, expect, it } from 'vitest';
import type * as THREE from 'three';
import { PathLines, type PathSource } from './pathLines';
import { createSceneMaterials } from './sceneMaterials';

// 12,001 segments, every 7th a rapid: the preview keeps every 3rd segment of each buffer.
const count = 12_001;
const source: PathSource = {
  count,
  points: Float64Array.from({ length: count * 6 }, (_, i) => i % 97),
  motionTypes: Uint8Array.from({ length: count }, (_, i) => (i % 7 === 0 ? 0 : 1)),
  toolIndices: new Uint16Array(count),
};
const arrayOf = (lines: THREE.Object3D, name: string) =>
  (lines as THREE.LineSegments).geometry.getAttribute(name).array;
const everyThird = (array: ArrayLike<number>, perSegment: number) =>
  Array.from(array).filter((_, i) => Math.floor(i / perSegment) % 3 === 0);

describe('the thinned path drawn while the camera moves', () => {
  it('holds every third segment of each buffer with the colours of the last playback step', () => {
    const path = new PathLines(source, ['#38bdf8'], createSceneMaterials());
    path.colourRange(0, count - 1, -1);
    path.colourRange(0, 5_000, 5_000);
    const [rapid, cut, , rapidPreview, cutPreview] = path.group.children;
    for (const [full, preview] of [
      [rapid, rapidPreview],
      [cut, cutPreview],
    ]) {
      expect(Array.from(arrayOf(preview, 'position'))).toEqual(everyThird(arrayOf(full, 'position'), 6));
      expect(Array.from(arrayOf(preview, 'color'))).toEqual(everyThird(arrayOf(full, 'color'), 8));
    }
  });

  it('replaces the full buffers only while moving', () => {
    const path = new PathLines(source, ['#38bdf8'], createSceneMaterials());
    const visible = () => path.group.children.map((child) => child.visible);
    // rapid, cut, pending cuts, rapid preview, cut preview
    expect(visible()).toEqual([true, true, true, false, false]);
    path.setMoving(true);
    expect(visible()).toEqual([false, false, false, true, true]);
    path.setMoving(false);
    expect(visible()).toEqual([true, true, true, false, false]);
  });

  it('is not made for a short path', () => {
    const short = { ...source, count: 6_000 };
    expect(new PathLines(short, ['#38bdf8'], createSceneMaterials()).group.children).toHaveLength(3);
  });
});
