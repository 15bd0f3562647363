// The toolpath as two line buffers (G00 dashed, cuts solid) with per-vertex RGBA colours, so
// that 100k segments are two draw calls and a playback step rewrites only a colour range. The
// pending cuts are drawn from the lines of them that change the picture for the current view.
import * as THREE from 'three';
import { pathSlots, slotOf, slotRanges, type PathSlots } from './pathSlots';
import { PathPreview } from './pathPreview';
import { PendingCuts } from './pendingCuts';
import { previewStride } from './previewSlots';
import { clipToReach } from './sceneReach';
import type { SceneMaterials } from './sceneMaterials';
import type { DrawingSize } from './screenThinning';

export interface PathSource {
  count: number;
  points: Float64Array;
  motionTypes: Uint8Array;
  toolIndices: Uint16Array | Uint32Array;
}

const rgba = (hex: string, alpha: number): [number, number, number, number] => {
  const color = new THREE.Color(hex);
  return [Math.round(color.r * 255), Math.round(color.g * 255), Math.round(color.b * 255), Math.round(alpha * 255)];
};

/** The four bytes of a colour as one word of a Uint32Array over the colour bytes (either byte order). */
const packed = (bytes: readonly number[]): number => new Uint32Array(new Uint8Array(bytes).buffer)[0];

const doneRapid = packed(rgba('#fbbf24', 1));
const pending = packed(rgba('#334155', 0.25));

function lineBuffer(segmentCount: number, material: THREE.Material): THREE.LineSegments {
  const geometry = new THREE.BufferGeometry();
  geometry.setAttribute('position', new THREE.BufferAttribute(new Float32Array(segmentCount * 6), 3));
  geometry.setAttribute('color', new THREE.BufferAttribute(new Uint8Array(segmentCount * 8), 4, true));
  const lines = new THREE.LineSegments(geometry, material);
  // Culling would need a bounding sphere over every vertex on each rebuild; the path is always in view.
  lines.frustumCulled = false;
  return lines;
}

export class PathLines {
  readonly group = new THREE.Group();
  private readonly rapid: THREE.LineSegments;
  private readonly cut: THREE.LineSegments;
  private readonly pendingCuts: PendingCuts;
  private readonly slots: PathSlots;
  /** Packed as the words of colourWords. */
  private readonly toolColours: number[];
  /** Thinned copies drawn while the camera moves; none for a short path. */
  private readonly previews: { rapid: PathPreview; cut: PathPreview } | null;

  constructor(
    private readonly source: PathSource,
    palette: readonly string[],
    materials: Pick<SceneMaterials, 'rapid' | 'cut' | 'pendingCut'>,
  ) {
    this.slots = pathSlots(source.motionTypes, source.count);
    this.toolColours = palette.map((hex) => packed(rgba(hex, 1)));
    this.rapid = lineBuffer(this.slots.rapidCount, materials.rapid);
    this.cut = lineBuffer(this.slots.cutCount, materials.cut);
    this.fillPositions();
    this.rapid.computeLineDistances();
    this.pendingCuts = new PendingCuts(this.cut, this.slots.cutCount, materials.pendingCut);
    this.group.add(this.rapid, this.cut, this.pendingCuts.lines);
    const stride = previewStride(source.count);
    this.previews =
      stride > 1
        ? {
            rapid: new PathPreview(this.rapid, stride, this.slots.rapidCount),
            cut: new PathPreview(this.cut, stride, this.slots.cutCount),
          }
        : null;
    if (this.previews) this.group.add(this.previews.rapid.lines, this.previews.cut.lines);
  }

  /** Draws the thinned copies instead of the long buffers while the camera moves. */
  setMoving(moving: boolean): void {
    if (!this.previews) return;
    this.previews.rapid.setMoving(moving);
    this.previews.cut.setMoving(moving);
    this.pendingCuts.lines.visible = !moving;
  }

  /** Before each frame: the pending cuts for this camera and drawing size. */
  fitToView(viewProjection: THREE.Matrix4, size: DrawingSize): void {
    if (this.pendingCuts.lines.visible) this.pendingCuts.fitToView(viewProjection, size);
  }

  /**
   * G-code (x, y, z) → scene (x, z, −y), each line cut at the scene's reach. A line with no part
   * in reach keeps its slot as a zero-length line at the origin, which draws nothing.
   */
  private fillPositions(): void {
    const { count, points, motionTypes } = this.source;
    const rapidPositions = this.rapid.geometry.getAttribute('position').array as Float32Array;
    const cutPositions = this.cut.geometry.getAttribute('position').array as Float32Array;
    const line = new Float64Array(6);
    for (let i = 0; i < count; i++) {
      const isRapid = motionTypes[i] === 0;
      const target = isRapid ? rapidPositions : cutPositions;
      const at = slotOf(this.slots, i, isRapid) * 6;
      const p = i * 6;
      if (!clipToReach(points, p, line)) continue;
      target[at] = line[0];
      target[at + 1] = line[2];
      target[at + 2] = -line[1];
      target[at + 3] = line[3];
      target[at + 4] = line[5];
      target[at + 5] = -line[4];
    }
  }

  /** Recolours segments first … last (inclusive) as done when at or before doneThrough. */
  colourRange(first: number, last: number, doneThrough: number): void {
    const lo = Math.max(0, first);
    const hi = Math.min(this.source.count - 1, last);
    if (hi < lo) return;
    const { motionTypes, toolIndices } = this.source;
    const rapidColours = this.rapid.geometry.getAttribute('color') as THREE.BufferAttribute;
    const cutColours = this.cut.geometry.getAttribute('color') as THREE.BufferAttribute;
    // One word per vertex: a million segments take 0.25 s colour by colour through array.set.
    const rapidWords = colourWords(rapidColours);
    const cutWords = colourWords(cutColours);
    const tools = this.toolColours;
    for (let i = lo; i <= hi; i++) {
      const isRapid = motionTypes[i] === 0;
      const colour = i > doneThrough ? pending : isRapid ? doneRapid : tools[toolIndices[i] % tools.length];
      const words = isRapid ? rapidWords : cutWords;
      const at = slotOf(this.slots, i, isRapid) * 2;
      words[at] = colour;
      words[at + 1] = colour;
    }
    const ranges = slotRanges(this.slots, lo, hi);
    markRange(rapidColours, ranges.rapid);
    markRange(cutColours, ranges.cut);
    this.previews?.rapid.copyColours(...ranges.rapid);
    this.previews?.cut.copyColours(...ranges.cut);
    const doneCount = Math.max(0, Math.min(this.source.count, doneThrough + 1));
    this.pendingCuts.showFrom(slotOf(this.slots, doneCount, false));
  }

  get count(): number {
    return this.source.count;
  }
}

function colourWords(attribute: THREE.BufferAttribute): Uint32Array {
  const bytes = attribute.array as Uint8Array;
  return new Uint32Array(bytes.buffer, bytes.byteOffset, bytes.length / 4);
}

function markRange(attribute: THREE.BufferAttribute, [start, end]: readonly [number, number]): void {
  if (end <= start) return;
  attribute.addUpdateRange(start * 8, (end - start) * 8);
  attribute.needsUpdate = true;
}
