// The small copy of a line buffer drawn while the camera moves: every stride-th segment with its
// own position and colour arrays, so a frame touches only the copy's vertices.
import * as THREE from 'three';
import { previewRange } from './previewSlots';

export class PathPreview {
  readonly lines: THREE.LineSegments;

  constructor(
    private readonly full: THREE.LineSegments,
    private readonly stride: number,
    fullCount: number,
  ) {
    const kept = Math.ceil(fullCount / stride);
    const fullPositions = full.geometry.getAttribute('position').array as Float32Array;
    const positions = new Float32Array(kept * 6);
    for (let k = 0; k < kept; k++) positions.set(fullPositions.subarray(k * stride * 6, k * stride * 6 + 6), k * 6);
    const geometry = new THREE.BufferGeometry();
    geometry.setAttribute('position', new THREE.BufferAttribute(positions, 3));
    geometry.setAttribute('color', new THREE.BufferAttribute(new Uint8Array(kept * 8), 4, true));
    this.lines = new THREE.LineSegments(geometry, full.material);
    this.lines.frustumCulled = false;
    this.lines.visible = false;
    if (full.geometry.getAttribute('lineDistance')) this.lines.computeLineDistances();
    this.copyColours(0, fullCount);
  }

  /** Copies the colours of the kept segments among full slots [start, end). */
  copyColours(start: number, end: number): void {
    const [first, last] = previewRange(this.stride, start, end);
    if (last <= first) return;
    const source = this.full.geometry.getAttribute('color').array as Uint8Array;
    const attribute = this.lines.geometry.getAttribute('color') as THREE.BufferAttribute;
    const target = attribute.array as Uint8Array;
    for (let k = first; k < last; k++) target.set(source.subarray(k * this.stride * 8, k * this.stride * 8 + 8), k * 8);
    attribute.addUpdateRange(first * 8, (last - first) * 8);
    attribute.needsUpdate = true;
  }

  /** Shows the copy instead of the full buffer while moving. */
  setMoving(moving: boolean): void {
    this.full.visible = !moving;
    this.lines.visible = moving;
  }
}
