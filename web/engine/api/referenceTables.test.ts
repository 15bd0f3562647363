// The reference tables as the page sees them: generated from the C++ tables, frozen, in table
// order, and usable at import time (nothing here waits for engineReady).
import { describe, expect, it } from 'vitest';
import {
  bspThreads,
  defaultStrokeLimits,
  isoSizeRanges,
  itTolerancesUm,
  metricCoarseThreads,
  metricFineThreads,
  shaftDeviationsUm,
  workMaterials,
} from '../index';
import type { IsoSizeRange, WorkMaterial } from '../index';
import { recordKeys } from '../testing/recordKeys';

describe('workMaterials', () => {
  it('lists the five materials in select order with their fields in record order', () => {
    expect(Object.keys(workMaterials)).toEqual(['304', '4140', 'C45', 'AL7075', 'GG25']);
    expect(Object.keys(workMaterials.C45)).toEqual(
      recordKeys<WorkMaterial>()(['code', 'name', 'kc1_1', 'mc', 'recommendedVcMin', 'recommendedVcMax']),
    );
    expect(workMaterials.C45).toEqual({
      code: '1.0503 (C45 / İmalat Çeliği)',
      name: 'İmalat Çeliği C45',
      kc1_1: 1800,
      mc: 0.25,
      recommendedVcMin: 140,
      recommendedVcMax: 220,
    });
  });

  it('is frozen down to its rows', () => {
    expect(Object.isFrozen(workMaterials)).toBe(true);
    expect(Object.isFrozen(workMaterials['304'])).toBe(true);
    expect(() => {
      (workMaterials.C45 as { kc1_1: number }).kc1_1 = 1;
    }).toThrow(TypeError);
  });
});

describe('thread tables', () => {
  it('enumerate in size-button order', () => {
    const coarse = Object.keys(metricCoarseThreads);
    expect(coarse).toHaveLength(14);
    expect([coarse[0], coarse.at(-1)]).toEqual(['M3', 'M36']);
    expect(Object.keys(metricFineThreads)).toEqual([
      'M8x1.0',
      'M10x1.0',
      'M10x1.25',
      'M12x1.25',
      'M12x1.5',
      'M14x1.5',
      'M16x1.5',
      'M20x1.5',
    ]);
    expect(Object.keys(bspThreads)).toEqual(['G 1/8', 'G 1/4', 'G 3/8', 'G 1/2', 'G 3/4', 'G 1']);
  });

  it('hold [pitch, tap drill] for metric rows and [major diameter, pitch, tap drill] for BSP', () => {
    expect(metricCoarseThreads.M10).toEqual([1.5, 8.5]);
    expect(metricFineThreads['M10x1.25']).toEqual([1.25, 8.8]);
    expect(bspThreads['G 3/8']).toEqual([16.662, 1.337, 15.25]);
    expect(metricCoarseThreads.M14[0]).toBe(metricCoarseThreads.M16[0]);
    expect(metricCoarseThreads.M18[0]).toBe(metricCoarseThreads.M20[0]);
    expect(bspThreads['G 1/4'][1]).toBe(bspThreads['G 3/8'][1]);
    expect(bspThreads['G 1/2'][1]).toBe(bspThreads['G 3/4'][1]);
  });

  it('keep each series to its own designations', () => {
    expect('M8' in metricFineThreads).toBe(false);
    expect('M8x1.0' in metricCoarseThreads).toBe(false);
    expect('G 1' in metricCoarseThreads).toBe(false);
  });

  it('are frozen', () => {
    expect(Object.isFrozen(bspThreads)).toBe(true);
    expect(Object.isFrozen(metricCoarseThreads.M3)).toBe(true);
  });
});

describe('ISO 286 tables', () => {
  it('have 13 size ranges and 13 values per grade and letter', () => {
    expect(isoSizeRanges).toHaveLength(13);
    expect(isoSizeRanges[0]).toEqual({ over: 0, upTo: 3 });
    expect(isoSizeRanges[12]).toEqual({ over: 400, upTo: 500 });
    expect(Object.keys(isoSizeRanges[0])).toEqual(recordKeys<IsoSizeRange>()(['over', 'upTo']));
    expect(Object.keys(itTolerancesUm)).toEqual(['6', '7', '8', '9', '10', '11']);
    expect(itTolerancesUm[7]).toEqual([10, 12, 15, 18, 21, 25, 30, 35, 40, 46, 52, 57, 63]);
    expect(Object.keys(shaftDeviationsUm)).toEqual(['c', 'd', 'e', 'f', 'g', 'h', 'js', 'k', 'm', 'n', 'p', 'r', 's']);
    expect(shaftDeviationsUm.n[10]).toBe(35);
    expect(shaftDeviationsUm.c[11]).toBe(-380);
    for (const row of [...Object.values(itTolerancesUm), ...Object.values(shaftDeviationsUm)])
      expect(row).toHaveLength(13);
  });

  it('are frozen', () => {
    expect(Object.isFrozen(isoSizeRanges)).toBe(true);
    expect(Object.isFrozen(isoSizeRanges[0])).toBe(true);
    expect(Object.isFrozen(itTolerancesUm[6])).toBe(true);
    expect(Object.isFrozen(shaftDeviationsUm.js)).toBe(true);
  });
});

describe('defaultStrokeLimits', () => {
  it('hold the [min, max] stroke of each axis in mm, in axis order', () => {
    expect(Object.keys(defaultStrokeLimits)).toEqual(recordKeys<typeof defaultStrokeLimits>()(['x', 'y', 'z']));
    expect(defaultStrokeLimits).toEqual({ x: [-250, 250], y: [-200, 200], z: [-200, 50] });
  });
});
