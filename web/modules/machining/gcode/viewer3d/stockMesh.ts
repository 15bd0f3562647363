import * as THREE from 'three';
import type { SceneMaterials } from './sceneMaterials';
import type { StockBlock } from './stockBlock';

/** The translucent stock block with its edges, top face at machine Z 0. */
export function createStockMesh(
  block: StockBlock,
  materials: Pick<SceneMaterials, 'stock' | 'stockEdges'>,
): THREE.Mesh {
  const geometry = new THREE.BoxGeometry(block.width, block.height, block.depth);
  const mesh = new THREE.Mesh(geometry, materials.stock);
  mesh.position.set(...block.center);
  mesh.add(new THREE.LineSegments(new THREE.EdgesGeometry(geometry), materials.stockEdges));
  return mesh;
}
