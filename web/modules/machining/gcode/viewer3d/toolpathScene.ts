// Owns the WebGL scene of the 3D view. It renders only when something changed (camera, path,
// progress, size) rather than on every animation frame, and gives its WebGL context back when
// disposed, so switching views back and forth does not pile up contexts.
import * as THREE from 'three';
import { cameraPosition, initialOrbit, type OrbitState } from './orbitCamera';
import { PathLines, type PathSource } from './pathLines';
import { addLightsAndGrid, createToolModel, releaseGeometry, releaseObject, sceneBackground } from './sceneFurniture';
import { createSceneMaterials, disposeSceneMaterials } from './sceneMaterials';
import { isWithinReach } from './sceneReach';
import { pathExtent, refitRadius, stockBlock } from './stockBlock';
import { createStockMesh } from './stockMesh';

const fallbackSize = { width: 500, height: 320 };
/** How long after the last drag or wheel step the full path comes back (ms); longer than a frame of the host window under software GL (about 160 ms). */
const settleMs = 400;

export class ToolpathScene {
  private readonly renderer: THREE.WebGLRenderer;
  private readonly scene = new THREE.Scene();
  private readonly camera: THREE.PerspectiveCamera;
  private readonly tool = createToolModel();
  private readonly pathGroup = new THREE.Group();
  private readonly materials = createSceneMaterials();
  private path: PathLines | null = null;
  private stock: THREE.Mesh | null = null;
  private doneThrough = -1;
  private frame = 0;
  private settleTimer: ReturnType<typeof setTimeout> | undefined;
  private readonly resizeObserver: ResizeObserver | null = null;
  orbit: OrbitState = initialOrbit();

  /** Throws when the web view cannot give a WebGL context. */
  constructor(private readonly host: HTMLElement) {
    const { width, height } = this.hostSize();
    // Multisampling made each frame of 100k lines about three times as slow under software GL,
    // and the scene's opaque background needs no alpha channel in the page's compositing.
    this.renderer = new THREE.WebGLRenderer({ antialias: false, alpha: false });
    this.renderer.setPixelRatio(window.devicePixelRatio || 1);
    this.renderer.setSize(width, height);
    host.replaceChildren(this.renderer.domElement);

    this.scene.background = new THREE.Color(sceneBackground);
    this.camera = new THREE.PerspectiveCamera(45, width / height, 1, 3000);
    addLightsAndGrid(this.scene);
    this.scene.add(this.tool, this.pathGroup);
    this.placeCamera();

    if (typeof ResizeObserver !== 'undefined') {
      this.resizeObserver = new ResizeObserver(() => this.resize());
      this.resizeObserver.observe(host);
    }
  }

  private hostSize() {
    const width = this.host.clientWidth;
    const height = this.host.clientHeight;
    return width > 0 && height > 0 ? { width, height } : fallbackSize;
  }

  /** True when the size changed; a new size clears the drawing buffer. */
  private fitToHost(): boolean {
    const { width, height } = this.hostSize();
    const size = this.renderer.getSize(new THREE.Vector2());
    if (size.x === width && size.y === height) return false;
    this.camera.aspect = width / height;
    this.camera.updateProjectionMatrix();
    this.renderer.setSize(width, height);
    return true;
  }

  private resize(): void {
    if (this.fitToHost()) this.requestRender();
  }

  private requestRender(): void {
    if (this.frame) return;
    this.frame = requestAnimationFrame(() => {
      this.frame = 0;
      // The size of now, not of the last size report: a new analysis brings the result tiles,
      // which shrink the view, and a frame at the old size would be drawn twice (seconds at 1M lines).
      this.fitToHost();
      this.camera.updateMatrixWorld();
      const viewProjection = new THREE.Matrix4().multiplyMatrices(
        this.camera.projectionMatrix,
        this.camera.matrixWorldInverse,
      );
      this.path?.fitToView(viewProjection, this.renderer.getDrawingBufferSize(new THREE.Vector2()));
      this.renderer.render(this.scene, this.camera);
    });
  }

  /** moving: a drag or wheel step, drawn with the thinned path until the camera settles. */
  setOrbit(orbit: OrbitState, moving = false): void {
    this.orbit = orbit;
    clearTimeout(this.settleTimer);
    this.path?.setMoving(moving);
    if (moving) this.settleTimer = setTimeout(() => this.setOrbit(this.orbit), settleMs);
    this.placeCamera();
  }

  private placeCamera(): void {
    this.camera.position.set(...cameraPosition(this.orbit));
    this.camera.lookAt(...this.orbit.target);
    this.requestRender();
  }

  /** A new segment list: new path buffers and stock block, and a refit unless the user moved the camera. */
  setPath(source: PathSource | null, palette: readonly string[]): void {
    this.releasePath();
    if (!source || source.count === 0) {
      this.requestRender();
      return;
    }
    this.path = new PathLines(source, palette, this.materials);
    this.pathGroup.add(this.path.group);
    this.doneThrough = -1;
    this.path.colourRange(0, source.count - 1, this.doneThrough);

    // Without a point in reach there is no block, and the camera stays where it is.
    const extent = pathExtent(source.points, source.count);
    if (!extent) {
      this.requestRender();
      return;
    }
    const block = stockBlock(extent);
    this.stock = createStockMesh(block, this.materials);
    this.scene.add(this.stock);
    const { target } = block;
    this.orbit = this.orbit.movedByUser
      ? { ...this.orbit, target }
      : { ...this.orbit, target, radius: refitRadius(block), theta: Math.PI / 4, phi: Math.PI / 3 };
    this.placeCamera();
  }

  /** Moves the tool and recolours only the segments whose done state changed. */
  setProgress(currentSegmentIdx: number, currentPos: readonly number[]): void {
    const [x, y, z] = currentPos;
    // A tool beyond the scene's reach is not drawn: its vertices would be as far away.
    this.tool.visible = isWithinReach(x, y, z);
    if (this.tool.visible) this.tool.position.set(x, z, -y);
    if (this.path) {
      const next = Math.min(currentSegmentIdx, this.path.count - 1);
      if (next !== this.doneThrough) {
        this.path.colourRange(Math.min(next, this.doneThrough) + 1, Math.max(next, this.doneThrough), next);
        this.doneThrough = next;
      }
    }
    this.requestRender();
  }

  private releasePath(): void {
    if (this.path) {
      this.pathGroup.remove(this.path.group);
      releaseGeometry(this.path.group);
      this.path = null;
    }
    if (this.stock) {
      this.scene.remove(this.stock);
      releaseGeometry(this.stock);
      this.stock = null;
    }
  }

  dispose(): void {
    if (this.frame) cancelAnimationFrame(this.frame);
    clearTimeout(this.settleTimer);
    this.frame = 0;
    this.resizeObserver?.disconnect();
    this.releasePath();
    releaseObject(this.scene);
    disposeSceneMaterials(this.materials);
    this.renderer.dispose();
    this.renderer.forceContextLoss();
    this.host.replaceChildren();
  }
}
