import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady, type CapabilityResult } from '../../../engine';
import { analyzeForm } from './formAnalysis';
import { buildSpcArchiveRecord } from './spcArchiveRecord';
import { defaultSpcForm } from './spcDefaults';

let defaultCapability: CapabilityResult;
beforeAll(async () => {
  await engineReady;
  const outcome = analyzeForm(defaultSpcForm);
  if (!outcome.ok) throw new Error(outcome.refusal);
  defaultCapability = outcome.result.capability;
});

describe('buildSpcArchiveRecord', () => {
  it('writes badge, summary and the form texts beside the result', () => {
    const record = buildSpcArchiveRecord(defaultSpcForm, defaultCapability);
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
    const record = buildSpcArchiveRecord({ ...defaultSpcForm, partName: '' }, defaultCapability);
    expect(record.title).toBe('İş Parçası');
    expect(record.data.partName).toBe('');
  });
});
