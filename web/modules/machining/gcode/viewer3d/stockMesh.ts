import * as THREE from 'three';
import type { StockBlock } from './stockBlock';

/** The translucent stock block with its edges, top face at machine Z 0. */
export function createStockMesh(block: StockBlock): THREE.Mesh {
  const geometry = new THREE.BoxGeometry(block.width, block.height, block.depth);
  const mesh = new THREE.Mesh(
    geometry,
    new THREE.MeshStandardMaterial({ color: '#38bdf8', transparent: true, opacity: 0.16, roughness: 0.2, metalness: 0.1 }),
  );
  mesh.position.set(...block.center);
  mesh.add(
    new THREE.LineSegments(
      new THREE.EdgesGeometry(geometry),
      new THREE.LineBasicMaterial({ color: '#38bdf8', transparent: true, opacity: 0.35 }),
    ),
  );
  return mesh;
}
