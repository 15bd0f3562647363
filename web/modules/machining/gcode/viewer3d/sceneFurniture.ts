// The fixed parts of the 3D scene: lights, grid, axes and the tool model (sizes in mm).
import * as THREE from 'three';

export const sceneBackground = '#0f172a';

export function addLightsAndGrid(scene: THREE.Scene): void {
  scene.add(new THREE.AmbientLight(0xffffff, 0.9));
  const sun = new THREE.DirectionalLight(0xffffff, 1.2);
  sun.position.set(200, 300, 200);
  scene.add(sun);
  // 400 mm square, 10 mm cells, in the plane of machine Z 0.
  scene.add(new THREE.GridHelper(400, 40, '#334155', '#1e293b'));
  scene.add(new THREE.AxesHelper(50));
}

/** The tool with its origin at the tip: shank 5 … 35 above it, cutter 0 … 15, a ball at the tip. */
export function createToolModel(): THREE.Group {
  const tool = new THREE.Group();
  const shank = new THREE.Mesh(
    new THREE.CylinderGeometry(5, 5, 30, 16),
    new THREE.MeshStandardMaterial({ color: '#94a3b8', metalness: 0.8, roughness: 0.2 }),
  );
  shank.position.y = 20;
  const cutter = new THREE.Mesh(
    new THREE.CylinderGeometry(4, 4, 15, 16),
    new THREE.MeshStandardMaterial({ color: '#f59e0b', metalness: 0.9, roughness: 0.1 }),
  );
  cutter.position.y = 7.5;
  const tip = new THREE.Mesh(new THREE.SphereGeometry(2, 12, 12), new THREE.MeshBasicMaterial({ color: '#38bdf8' }));
  tool.add(shank, cutter, tip);
  return tool;
}

/** Gives back the geometry and material of every mesh and line under the object. */
export function releaseObject(object: THREE.Object3D): void {
  object.traverse((child) => {
    const drawable = child as Partial<THREE.Mesh>;
    drawable.geometry?.dispose();
    const material = drawable.material;
    if (Array.isArray(material)) material.forEach((m) => m.dispose());
    else material?.dispose();
  });
}

/** Gives back only the geometry under the object; its materials stay for the next one. */
export function releaseGeometry(object: THREE.Object3D): void {
  object.traverse((child) => (child as Partial<THREE.Mesh>).geometry?.dispose());
}
