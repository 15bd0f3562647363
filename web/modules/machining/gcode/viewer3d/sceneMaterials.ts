// The materials of the path and the stock block, made once per scene. A new analysis brings new
// geometry only: disposing a material lets the renderer drop its shader program, and compiling
// the programs again took about 300 ms per keystroke under software GL.
import * as THREE from 'three';

export interface SceneMaterials {
  rapid: THREE.LineDashedMaterial;
  cut: THREE.LineBasicMaterial;
  pendingCut: THREE.LineBasicMaterial;
  stock: THREE.MeshStandardMaterial;
  stockEdges: THREE.LineBasicMaterial;
}

export function createSceneMaterials(): SceneMaterials {
  return {
    rapid: new THREE.LineDashedMaterial({
      vertexColors: true,
      transparent: true,
      dashSize: 3,
      gapSize: 2,
      linewidth: 1.5,
    }),
    cut: new THREE.LineBasicMaterial({ vertexColors: true, transparent: true, linewidth: 2.5 }),
    // Without depth writes a pixel's shade depends only on how many pending lines cross it, which
    // is what lets the view draw only the lines that still change it (screenThinning.ts).
    pendingCut: new THREE.LineBasicMaterial({
      color: '#334155',
      transparent: true,
      opacity: 0.25,
      depthWrite: false,
      linewidth: 2.5,
    }),
    // The block must not write depth: the path below machine Z 0 lies inside it and would fail the
    // depth test wherever the block's faces were drawn first.
    stock: new THREE.MeshStandardMaterial({
      color: '#38bdf8',
      transparent: true,
      opacity: 0.16,
      roughness: 0.2,
      metalness: 0.1,
      depthWrite: false,
    }),
    stockEdges: new THREE.LineBasicMaterial({ color: '#38bdf8', transparent: true, opacity: 0.35 }),
  };
}

export function disposeSceneMaterials(materials: SceneMaterials): void {
  for (const material of Object.values(materials)) material.dispose();
}
