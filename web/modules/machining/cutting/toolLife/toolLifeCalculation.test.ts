import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady } from '../../../../engine';
import { defaultCuttingFields, type CuttingTextField } from '../form/cuttingFields';
import { calculateFieldToolLife, readToolLifeInput } from './toolLifeCalculation';

beforeAll(() => engineReady);

const inputFor = (name: CuttingTextField, text: string) => readToolLifeInput({ ...defaultCuttingFields, [name]: text });

describe('readToolLifeInput', () => {
  it('passes the defaults on as typed', () => {
    expect(readToolLifeInput(defaultCuttingFields)).toEqual({
      cuttingSpeedVc: 180,
      toolType: 'carbide_coated',
      materialKey: 'C45',
      cycleCuttingTimeSec: 45,
      batchSize: 200,
      insertCostTl: 180,
      edgesPerInsert: 4,
    });
  });

  // [field, typed text, member of the input, value used]
  it.each<[CuttingTextField, string, string, number]>([
    ['cuttingSpeed', '', 'cuttingSpeedVc', 150],
    ['cuttingSpeed', 'abc', 'cuttingSpeedVc', 150],
    ['cuttingSpeed', '0', 'cuttingSpeedVc', 150],
    ['cuttingSpeed', '1e400', 'cuttingSpeedVc', 150],
    ['cuttingSpeed', '-20', 'cuttingSpeedVc', -20],
    ['cuttingSpeed', '95,5', 'cuttingSpeedVc', 95.5],
    ['cuttingSecondsPerPart', '', 'cycleCuttingTimeSec', 45],
    ['cuttingSecondsPerPart', '0', 'cycleCuttingTimeSec', 45],
    ['cuttingSecondsPerPart', '12.5 sn', 'cycleCuttingTimeSec', 12.5],
    ['batchSize', '', 'batchSize', 100],
    ['batchSize', '0', 'batchSize', 100],
    ['batchSize', '0.7', 'batchSize', 100],
    ['batchSize', '250.9', 'batchSize', 250],
    ['insertPrice', '', 'insertCostTl', 150],
    ['insertPrice', '0', 'insertCostTl', 150],
    ['insertPrice', 'on', 'insertCostTl', 150],
    ['edgesPerInsert', '', 'edgesPerInsert', 4],
    ['edgesPerInsert', '0', 'edgesPerInsert', 4],
    ['edgesPerInsert', '8', 'edgesPerInsert', 8],
  ])('%s %j gives %s %s', (name, text, member, used) => {
    expect(inputFor(name, text)).toMatchObject({ [member]: used });
  });
});

describe('calculateFieldToolLife', () => {
  it('computes the defaults: 14.4 min, 19 parts per edge, 3 inserts for 11 edges', () => {
    expect(calculateFieldToolLife(defaultCuttingFields)).toMatchObject({
      ok: true,
      result: {
        toolLifeMinutes: 14.4,
        partsPerEdge: 19,
        totalEdgesNeeded: 11,
        totalInsertsNeeded: 3,
        totalInsertCostTl: 540,
        toolCostPerPartTl: 2.7,
        economicVc: 120.8,
      },
    });
  });

  it.each([
    // Beyond the float range.
    { insertPrice: '1e308' },
    // Finite, but 3 inserts at 1e21 TL, and 1e21 parts, would print in exponent form.
    { insertPrice: '1e21' },
    { batchSize: '1000000000000000000000' },
  ])('gives no result for %j, whose figures would be too large to show', (changes) => {
    expect(calculateFieldToolLife({ ...defaultCuttingFields, ...changes })).toEqual({
      ok: false,
      refusal: 'Girilen değerler çok büyük: sonuç gösterilemiyor.',
    });
  });
});
