import { beforeAll, describe, expect, it } from 'vitest';
import type { CapabilityResult } from '../../../engine';
import { buildSpcArchiveRecord } from './spcArchiveRecord';
import { defaultSpcForm } from './spcDefaults';
import { defaultCapability } from './testing/defaultCapability';

let capability: CapabilityResult;
beforeAll(async () => {
  capability = await defaultCapability();
});

describe('buildSpcArchiveRecord', () => {
  it('writes badge, summary and the form texts beside the result', () => {
    const record = buildSpcArchiveRecord(defaultSpcForm, capability);
    expect(Object.keys(record)).toEqual(['type', 'title', 'badge', 'summary', 'data']);
    expect(record).toMatchObject({
      type: 'SPC',
      title: 'Hassas Burç D30',
      badge: 'Cpk 1.10',
      summary: 'N=25 ölçüm | Ort=30.005 mm | PPM=484',
    });
    expect(Object.keys(record.data)).toEqual(['partName', 'nominal', 'usl', 'lsl', 'measurementsText', 'result']);
  });

  it('titles a record without part name "İş Parçası" and keeps the empty name in the data', () => {
    const record = buildSpcArchiveRecord({ ...defaultSpcForm, partName: '' }, capability);
    expect(record.title).toBe('İş Parçası');
    expect(record.data.partName).toBe('');
  });
});
