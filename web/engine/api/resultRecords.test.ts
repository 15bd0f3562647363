// The result records handed to the page keep their fields in record order (archive records and
// documents store and print them as they come), and positional defaults work when left out. Each
// field list is the TypeScript type's own (recordKeys), so the type and the module agree.
import { beforeAll, describe, expect, it } from 'vitest';
import {
  analyzeCapability,
  analyzeControlChart,
  calculateFit,
  calculateMilling,
  calculatePartCost,
  calculateSurface,
  calculateToolLife,
  calculateTurning,
  engineReady,
  surfaceProfile,
} from '../index';
import type {
  ControlChartPoint,
  ControlChartResult,
  CuttingResult,
  FitResult,
  PartCostResult,
  SurfaceProfilePoint,
  SurfaceResult,
  ToolLifeResult,
} from '../index';
import { recordKeys } from '../testing/recordKeys';
import { partCostInput, toolLifeInput } from '../testing/sampleInputs';

beforeAll(() => engineReady);

const cuttingFields = recordKeys<CuttingResult>()([
  'operation',
  'materialName',
  'diameter',
  'cuttingSpeed',
  'rpm',
  'feedRate',
  'feedPerToothOrRev',
  'depthOfCutAp',
  'widthOfCutAe',
  'mrr',
  'kc',
  'cuttingForceFc',
  'powerKw',
  'torqueNm',
]);

describe('result records', () => {
  it('control chart and its points', () => {
    const capability = analyzeCapability({ data: [30.001, 30.004, 29.998], nominal: 30, usl: 30.021, lsl: 29.98 });
    const chart = analyzeControlChart([30.001, 30.004, 29.998], capability);
    expect(Object.keys(chart)).toEqual(
      recordKeys<ControlChartResult>()([
        'points',
        'slope',
        'trendDirection',
        'partsRemainingToOot',
        'westernElectricViolations',
      ]),
    );
    expect(Object.keys(chart.points[0])).toEqual(
      recordKeys<ControlChartPoint>()(['index', 'value', 'cl', 'ucl', 'lcl', 'usl', 'lsl', 'isOutlier', 'isWarning']),
    );
  });

  it('cutting data', () => {
    expect(Object.keys(calculateMilling(50, 4, 180, 0.15, 2, 35))).toEqual(cuttingFields);
    expect(Object.keys(calculateTurning(50, 180, 0.15, 2))).toEqual(cuttingFields);
  });

  it('tool life', () => {
    const result = calculateToolLife(toolLifeInput);
    expect(Object.keys(result)).toEqual(
      recordKeys<ToolLifeResult>()([
        'taylorN',
        'taylorC',
        'toolLifeMinutes',
        'partsPerEdge',
        'totalEdgesNeeded',
        'totalInsertsNeeded',
        'totalInsertCostTl',
        'toolCostPerPartTl',
        'economicVc',
      ]),
    );
  });

  it('surface roughness and its profile', () => {
    expect(Object.keys(calculateSurface(0.15, 0.8))).toEqual(
      recordKeys<SurfaceResult>()(['rEpsMm', 'feedMmRev', 'rthUm', 'raUm', 'rzUm', 'isoGrade', 'maxFeedForTargetRa']),
    );
    const profile = surfaceProfile(0.15, 0.8);
    expect(Array.isArray(profile)).toBe(true);
    expect(profile).toHaveLength(300);
    expect(profile[0]).toEqual({ x: -0.15, y: 3.523 });
    expect(Object.keys(profile[0])).toEqual(recordKeys<SurfaceProfilePoint>()(['x', 'y']));
  });

  it('fit', () => {
    expect(Object.keys(calculateFit(30))).toEqual(
      recordKeys<FitResult>()([
        'nominalDiameter',
        'fitDesignation',
        'holeClass',
        'shaftClass',
        'holeEs',
        'holeEi',
        'holeMax',
        'holeMin',
        'holeTol',
        'shaftEs',
        'shaftEi',
        'shaftMax',
        'shaftMin',
        'shaftTol',
        'maxClearance',
        'minClearance',
        'maxInterference',
        'minInterference',
        'fitType',
        'fitTypeName',
      ]),
    );
  });

  it('part cost, with the part name passed through as given', () => {
    const result = calculatePartCost(partCostInput);
    expect(Object.keys(result)).toEqual(
      recordKeys<PartCostResult>()([
        'partName',
        'weightKg',
        'materialCost',
        'machineCost',
        'setupCost',
        'toolCost',
        'energyCost',
        'energyKwhPerPart',
        'co2KgPerPart',
        'baseUnitCost',
        'profitMarginTl',
        'finalUnitPrice',
        'totalBatchPrice',
        'batchSize',
      ]),
    );
    expect(result.partName).toBe('Mil');
  });
});
