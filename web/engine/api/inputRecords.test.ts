// The input records: the binding reads exactly the fields of each TypeScript input type, so a
// field the engine starts to read cannot be missing from what the page's callers are made to pass.
import { beforeAll, describe, expect, it } from 'vitest';
import type { EngineFunctions } from '../bindings/engineModule';
import type { CapabilityInput, PartCostInput, ToolLifeInput } from '../index';
import { recordKeys } from '../testing/recordKeys';
import { partCostInput, toolLifeInput } from '../testing/sampleInputs';
import { callEngine, engineReady } from './runtime';

beforeAll(() => engineReady);

/** The capability record as analyzeControlChart's binding declares it. */
type ChartCapability = Parameters<EngineFunctions['analyzeControlChart']>[1];

/** The names the binding looks up on `record` during `call`. */
function fieldsRead<Input extends object>(record: Input, call: (input: Input) => unknown): Set<string> {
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
    expect(read).toEqual(new Set(recordKeys<ChartCapability>()(['mean', 'stdDev', 'usl', 'lsl'])));
  });

  it('tool life', () => {
    expect(fieldsRead(toolLifeInput, (record) => callEngine('calculateToolLife', record))).toEqual(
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
    expect(fieldsRead(partCostInput, (record) => callEngine('calculatePartCost', record))).toEqual(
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
