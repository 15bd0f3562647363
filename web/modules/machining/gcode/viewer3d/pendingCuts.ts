// The pending part of the cut buffer, drawn from the lines that still change the picture for the
// current camera and drawing size (screenThinning.ts), while the cut buffer itself draws only its
// done part. The lines share the cut buffer's positions through an index.
import * as THREE from 'three';
import { thinToScreen, type DrawingSize } from './screenThinning';

export class PendingCuts {
  readonly lines: THREE.LineSegments;
  /** Cut slots kept for the last view, ascending. */
  private kept: Uint32Array = new Uint32Array(0);
  private viewKey: number[] | null = null;
  private firstPendingSlot = 0;

  constructor(
    private readonly cut: THREE.LineSegments,
    private readonly slotCount: number,
    material: THREE.Material,
  ) {
    const geometry = new THREE.BufferGeometry();
    geometry.setAttribute('position', cut.geometry.getAttribute('position'));
    this.lines = new THREE.LineSegments(geometry, material);
    this.lines.frustumCulled = false;
    this.showFrom(0);
  }

  /** Thins the pending lines for this view unless they already fit it. */
  fitToView(viewProjection: THREE.Matrix4, size: DrawingSize): void {
    const key = [...viewProjection.elements, size.width, size.height];
    if (this.viewKey && key.every((value, i) => value === this.viewKey![i])) return;
    this.viewKey = key;
    const positions = this.cut.geometry.getAttribute('position').array as Float32Array;
    this.kept = thinToScreen(positions, this.slotCount, viewProjection.elements, size);
    // An index of the kept lines alone: a tenth of the cut buffer or less for a long path.
    const vertices = new Uint32Array(2 * this.kept.length);
    for (let k = 0; k < this.kept.length; k++) {
      vertices[2 * k] = 2 * this.kept[k];
      vertices[2 * k + 1] = 2 * this.kept[k] + 1;
    }
    this.lines.geometry.setIndex(new THREE.BufferAttribute(vertices, 1));
    this.showFrom(this.firstPendingSlot);
  }

  /** Cut slots below firstPendingSlot are done: the cut buffer draws them, these lines the rest. */
  showFrom(firstPendingSlot: number): void {
    this.firstPendingSlot = firstPendingSlot;
    this.cut.geometry.setDrawRange(0, 2 * firstPendingSlot);
    const start = lowerBound(this.kept, firstPendingSlot);
    this.lines.geometry.setDrawRange(2 * start, 2 * (this.kept.length - start));
  }
}

/** First position in the ascending `values` whose value is at least `value`. */
function lowerBound(values: Uint32Array, value: number): number {
  let lo = 0;
  let hi = values.length;
  while (lo < hi) {
    const mid = (lo + hi) >>> 1;
    if (values[mid] < value) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}
