// The input records: the binding reads exactly the fields of each TypeScript input type, so a
// field the engine starts to read cannot be missing from what the page's callers are made to pass.
import { beforeAll, describe, expect, it } from 'vitest';
import type { CapabilityInput, CapabilityResult, PartCostInput, ToolLifeInput } from '../index';
import { recordKeys } from '../testing/recordKeys';
import { callEngine, engineReady } from './runtime';

beforeAll(() => engineReady);

/** The names the binding looks up on `record` during `call`. */
function fieldsRead<Record extends object>(record: Record, call: (input: Record) => unknown): Set<string> {
  const read = new Set<string>();
  const watched = new Proxy(record, {
    get(target, key, receiver) {
      if (typeof key === 'string') read.add(key);
      return Reflect.get(target, key, receiver);
    },
  });
  call(watched);
  return read;
}

const capabilityInput = { data: Float64Array.from([30.005, 30.008, 29.998]), nominal: 30, usl: 30.021, lsl: 29.98 };

describe('input records', () => {
  it('capability: the measurements and the limits', () => {
    expect(fieldsRead(capabilityInput, (input) => callEngine('analyzeCapability', input))).toEqual(
      new Set(recordKeys<CapabilityInput>()(['data', 'nominal', 'usl', 'lsl'])),
    );
  });

  it('control chart: the four fields of the capability it charts against', () => {
    const capability = callEngine('analyzeCapability', capabilityInput);
    const chartCapability = {
      mean: capability.mean,
      stdDev: capability.stdDev,
      usl: capability.usl,
      lsl: capability.lsl,
    };
    const read = fieldsRead(chartCapability, (input) => callEngine('analyzeControlChart', capabilityInput.data, input));
    expect(read).toEqual(
      new Set(
        recordKeys<Pick<CapabilityResult, 'mean' | 'stdDev' | 'usl' | 'lsl'>>()(['mean', 'stdDev', 'usl', 'lsl']),
      ),
    );
  });

  it('tool life', () => {
    const input = {
      cuttingSpeedVc: 180,
      toolType: 'carbide_coated',
      materialKey: 'C45',
      cycleCuttingTimeSec: 45,
      batchSize: 200,
      insertCostTl: 180,
      edgesPerInsert: 4,
    };
    expect(fieldsRead(input, (record) => callEngine('calculateToolLife', record))).toEqual(
      new Set(
        recordKeys<ToolLifeInput>()([
          'cuttingSpeedVc',
          'toolType',
          'materialKey',
          'cycleCuttingTimeSec',
          'batchSize',
          'insertCostTl',
          'edgesPerInsert',
        ]),
      ),
    );
  });

  it('part cost, the optional fields looked up although absent', () => {
    const input = {
      partName: 'Mil',
      diameterMm: 60,
      lengthMm: 150,
      densityGcm3: 7.85,
      pricePerKgTl: 85,
      cycleTimeMin: 12.5,
      machineHourRateTl: 950,
      toolWearCostTl: 25,
      setupTimeMin: 30,
      laborHourRateTl: 350,
      batchSize: 50,
      markupPercent: 30,
    };
    expect(fieldsRead(input, (record) => callEngine('calculatePartCost', record))).toEqual(
      new Set(
        recordKeys<PartCostInput>()([
          'partName',
          'diameterMm',
          'lengthMm',
          'densityGcm3',
          'pricePerKgTl',
          'cycleTimeMin',
          'machineHourRateTl',
          'toolWearCostTl',
          'setupTimeMin',
          'laborHourRateTl',
          'batchSize',
          'markupPercent',
          'electricityPricePerKwhTl',
          'powerKw',
        ]),
      ),
    );
  });
});
