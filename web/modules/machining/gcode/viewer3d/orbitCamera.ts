// The orbit camera of the 3D view: a point on a sphere around the target.

export interface OrbitState {
  radius: number;
  /** Azimuth about the vertical, from the scene's +z towards +x (rad). */
  theta: number;
  /** Angle from the vertical, 0 = straight above (rad). */
  phi: number;
  target: [number, number, number];
  /** Set by drag, wheel and the presets; while set, a new path does not refit the camera. */
  movedByUser: boolean;
}

export const initialOrbit = (): OrbitState => ({
  radius: 140,
  theta: Math.PI / 4,
  phi: Math.PI / 3,
  target: [0, 0, 0],
  movedByUser: false,
});

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

export function cameraPosition({ radius, theta, phi, target }: OrbitState): [number, number, number] {
  const s = Math.sin(phi) * radius;
  return [target[0] + s * Math.sin(theta), target[1] + radius * Math.cos(phi), target[2] + s * Math.cos(theta)];
}

/** Pointer travel in px since the last event. */
export function dragOrbit(state: OrbitState, dx: number, dy: number): OrbitState {
  return {
    ...state,
    movedByUser: true,
    theta: state.theta - dx * 0.01,
    phi: clamp(state.phi - dy * 0.01, 0.05, Math.PI - 0.05),
  };
}

export function wheelOrbit(state: OrbitState, deltaY: number): OrbitState {
  return { ...state, movedByUser: true, radius: clamp(state.radius + deltaY * 0.15, 20, 800) };
}

export type ViewPreset = 'isometric' | 'top' | 'front' | 'focus';

export function presetOrbit(state: OrbitState, preset: ViewPreset): OrbitState {
  switch (preset) {
    case 'isometric':
      return { ...state, movedByUser: true, theta: Math.PI / 4, phi: Math.PI / 3 };
    case 'top':
      return { ...state, movedByUser: true, theta: 0, phi: 0.05 };
    case 'front':
      return { ...state, movedByUser: true, theta: 0, phi: Math.PI / 2 };
    case 'focus':
      return { ...state, movedByUser: false, theta: Math.PI / 4, phi: Math.PI / 3, radius: 120 };
  }
}
