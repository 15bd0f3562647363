import { describe, expect, it } from 'vitest';
import { saturation, thinToScreen } from './screenThinning';

// With the identity as view-projection a point (x, y) in −1 … 1 lands at ((x + 1) / 2 × width, (y + 1) / 2 × height).
const identity = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1];
const size = { width: 48, height: 32 };

function randomLines(count: number, seed: number, reach = 0.9): Float32Array {
  let state = seed;
  const random = () => ((state = (state * 1103515245 + 12345) % 2147483648) / 2147483648) * 2 - 1;
  const positions = new Float32Array(count * 6);
  for (let i = 0; i < count * 6; i += 3) positions.set([random() * reach, random() * reach, random() * 0.5], i);
  return positions;
}

/** Pixels each line covers, one per column of its major axis, walked plainly. */
function pixelsOf(positions: Float32Array, slot: number): number[] {
  const p = slot * 6;
  const toScreen = (x: number, y: number) => [((x + 1) / 2) * size.width, ((y + 1) / 2) * size.height];
  const [ax, ay] = toScreen(positions[p], positions[p + 1]);
  const [bx, by] = toScreen(positions[p + 3], positions[p + 4]);
  const xMajor = Math.abs(bx - ax) >= Math.abs(by - ay);
  const [a, b, c, d] = xMajor ? [ax, ay, bx, by] : [ay, ax, by, bx];
  const [u0, v0, u1, v1] = a <= c ? [a, b, c, d] : [c, d, a, b];
  const slope = u1 > u0 ? (v1 - v0) / (u1 - u0) : 0;
  let columns: number[] = [];
  for (let u = Math.ceil(u0 - 0.5); u + 0.5 < u1; u++) columns.push(u);
  if (columns.length === 0) columns = [Math.floor((u0 + u1) / 2)];
  const pixels: number[] = [];
  for (const u of columns) {
    const v = Math.floor(v0 + (u + 0.5 - u0) * slope);
    const [x, y] = xMajor ? [u, v] : [v, u];
    if (x >= 0 && x < size.width && y >= 0 && y < size.height) pixels.push(y * size.width + x);
  }
  return pixels;
}

function coverage(positions: Float32Array, slots: Iterable<number>): Uint32Array {
  const counts = new Uint32Array(size.width * size.height);
  for (const slot of slots) for (const pixel of pixelsOf(positions, slot)) counts[pixel] += 1;
  return counts;
}

const range = (from: number, to: number) => Array.from({ length: to - from }, (_, i) => from + i);

describe('thinToScreen', () => {
  const count = 12_000;
  const positions = randomLines(count, 7);
  const kept = thinToScreen(positions, count, identity, size);

  it('drops most lines of a dense path', () => {
    expect(kept.length).toBeLessThan(count / 2);
    expect([...kept]).toEqual([...kept].sort((a, b) => a - b));
  });

  // The pending part at any playback step is a tail of the path.
  it.each([0, 3000, 11_000, 11_990])(
    'leaves every pixel of the tail from slot %i as covered as blending can show',
    (first) => {
      const all = coverage(positions, range(first, count));
      const shown = coverage(
        positions,
        [...kept].filter((slot) => slot >= first),
      );
      for (let pixel = 0; pixel < all.length; pixel++) {
        expect(shown[pixel]).toBeGreaterThanOrEqual(Math.min(all[pixel], saturation));
      }
    },
  );

  it('keeps every line of a sparse path', () => {
    const sparse = randomLines(12, 3);
    expect([...thinToScreen(sparse, 12, identity, size)]).toEqual(range(0, 12));
  });

  it('drops lines of no length or out of view, and keeps lines reaching behind the camera', () => {
    const lines = new Float32Array([
      // no length
      0.2, 0.2, 0, 0.2, 0.2, 0,
      // beside the view
      1.5, 0, 0, 1.8, 0.5, 0,
      // beyond the far plane at one end
      0, 0, 0, 0.5, 0.5, 2,
    ]);
    expect([...thinToScreen(lines, 3, identity, size)]).toEqual([2]);
    // w = −z: the second end is behind the camera.
    const perspective = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0];
    expect([...thinToScreen(new Float32Array([0, 0, -1, 0, 0, 1]), 1, perspective, size)]).toEqual([0]);
  });
});
