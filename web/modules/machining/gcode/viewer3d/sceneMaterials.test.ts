import { describe, expect, it, vi } from 'vitest';
import { PathLines, type PathSource } from './pathLines';
import { releaseGeometry } from './sceneFurniture';
import { createSceneMaterials } from './sceneMaterials';
import { stockBlock } from './stockBlock';
import { createStockMesh } from './stockMesh';

// A rapid and a cut: one line in each buffer.
const source: PathSource = {
  count: 2,
  points: new Float64Array([0, 0, 15, 0, 0, 2, 0, 0, 2, 80, 0, -3]),
  motionTypes: new Uint8Array([0, 1]),
  toolIndices: new Uint16Array([0, 0]),
};

describe('path rebuild', () => {
  it('gives back the old geometry and keeps the materials, so no shader is compiled again', () => {
    const materials = createSceneMaterials();
    const materialDisposed = vi.fn();
    for (const material of Object.values(materials)) material.addEventListener('dispose', materialDisposed);
    const block = stockBlock({ min: [0, 0, -3], max: [80, 0, 15] });

    const oldPath = new PathLines(source, ['#38bdf8'], materials);
    const oldStock = createStockMesh(block, materials);
    const geometryDisposed = vi.fn();
    for (const object of [oldPath.group, oldStock]) {
      object.traverse((child) =>
        (
          child as { geometry?: { addEventListener: (type: 'dispose', f: () => void) => void } }
        ).geometry?.addEventListener('dispose', geometryDisposed),
      );
    }
    releaseGeometry(oldPath.group);
    releaseGeometry(oldStock);
    const newPath = new PathLines(source, ['#38bdf8'], materials);

    expect(geometryDisposed).toHaveBeenCalledTimes(5);
    expect(materialDisposed).not.toHaveBeenCalled();
    const lineMaterials = newPath.group.children.map((line) => (line as { material?: unknown }).material);
    expect(lineMaterials).toEqual([materials.rapid, materials.cut, materials.pendingCut]);
  });
});

describe('stock block material', () => {
  it('stays translucent without writing depth, so cuts below Z 0 inside the block still pass the depth test', () => {
    const { stock } = createSceneMaterials();
    expect(stock.depthWrite).toBe(false);
    expect(stock.depthTest).toBe(true);
    expect([stock.transparent, stock.opacity]).toEqual([true, 0.16]);
  });
});
