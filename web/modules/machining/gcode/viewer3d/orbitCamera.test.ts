import { describe, expect, it } from 'vitest';
import { cameraPosition, dragOrbit, initialOrbit, presetOrbit, wheelOrbit } from './orbitCamera';

describe('orbit camera', () => {
  it('places the camera on its sphere around the target', () => {
    const [x, y, z] = cameraPosition({ ...initialOrbit(), radius: 100, theta: 0, phi: Math.PI / 2, target: [1, 2, 3] });
    expect([x, y, z].map((v) => Number(v.toFixed(9)))).toEqual([1, 2, 103]);
  });

  it('limits the drag angle and the wheel distance', () => {
    const start = initialOrbit();
    expect(dragOrbit(start, 0, 10_000).phi).toBe(0.05);
    expect(dragOrbit(start, 0, -10_000).phi).toBe(Math.PI - 0.05);
    expect(dragOrbit(start, 100, 0).theta).toBeCloseTo(Math.PI / 4 - 1);
    expect(wheelOrbit(start, 1e6).radius).toBe(800);
    expect(wheelOrbit(start, -1e6).radius).toBe(20);
    expect(wheelOrbit(start, 100).movedByUser).toBe(true);
  });

  it('moves the camera with the presets and lets "focus" refit again', () => {
    const moved = wheelOrbit(initialOrbit(), 200);
    expect(presetOrbit(moved, 'top')).toMatchObject({ theta: 0, phi: 0.05, radius: moved.radius, movedByUser: true });
    expect(presetOrbit(moved, 'front')).toMatchObject({ theta: 0, phi: Math.PI / 2, radius: moved.radius });
    expect(presetOrbit(moved, 'focus')).toMatchObject({ radius: 120, movedByUser: false });
  });
});
