import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady, type CapabilityResult } from '../../../engine';
import { capabilityCards, statusPillText } from './capabilityCards';
import { analyzeForm } from './formAnalysis';
import { caliperDeskLimits } from './formLimits';
import { buildSpcArchiveRecord } from './spcArchiveRecord';
import { defaultSpcForm } from './spcDefaults';
import { synthesizeMeasurements } from './synthesizeMeasurements';

let defaultCapability: CapabilityResult;
beforeAll(async () => {
  await engineReady;
  const outcome = analyzeForm(defaultSpcForm);
  if (!outcome.ok) throw new Error(outcome.refusal);
  defaultCapability = outcome.result.capability;
});

describe('capability cards', () => {
  // Cp 1.40 passes the 1.33 rule of the Cp card and is green.
  it('show the default analysis', () => {
    expect(capabilityCards(defaultCapability).map((c) => [c.value, c.color, c.sublabel])).toEqual([
      ['1.40', 'var(--accent-green)', 'Doğal Yayılım'],
      ['1.10', 'var(--accent-red)', 'Merkezleme Dahil'],
      ['30.0049', undefined, 'Sapma: +0.0049'],
      ['0.0049', undefined, 'Örneklem N: 25'],
      ['484', 'var(--accent-red)', 'Milyonda Parça'],
    ]);
    expect(statusPillText(defaultCapability.statusText)).toBe('Sınırda / Dikkat Gerektirir');
  });

  it('colour on the unrounded values', () => {
    const edge = { ...defaultCapability, cp: 1.3299, cpk: 1.33, ppmTotal: 62.9 };
    const [cp, cpk, , , ppm] = capabilityCards(edge);
    expect([cp.value, cp.color]).toEqual(['1.33', 'var(--accent-yellow)']);
    expect(cpk.color).toBe('var(--accent-green)');
    expect([ppm.value, ppm.color]).toEqual(['63', 'var(--accent-green)']);
  });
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

describe('caliperDeskLimits', () => {
  it('takes the defaults for empty and non-numeric fields; 0 is a limit', () => {
    expect(caliperDeskLimits({ nominal: '', usl: 'abc', lsl: '' })).toEqual({ nominal: 30, usl: 30.021, lsl: 29.98 });
    expect(caliperDeskLimits({ nominal: '0,01', usl: '0,02', lsl: '0' })).toEqual({ nominal: 0.01, usl: 0.02, lsl: 0 });
    expect(caliperDeskLimits({ nominal: '12.5 mm', usl: '12.6', lsl: '-0' })).toEqual({
      nominal: 12.5,
      usl: 12.6,
      lsl: -0,
    });
  });

  it('takes the default for a limit of 1e21 mm and above, which the desk would write as "1e+21"', () => {
    expect(caliperDeskLimits({ nominal: '5e24', usl: '1e25', lsl: '-1e21' })).toEqual({
      nominal: 30,
      usl: 30.021,
      lsl: 29.98,
    });
    expect(caliperDeskLimits({ nominal: '9e20', usl: '9.5e20', lsl: '0' }).usl).toBe(9.5e20);
  });
});

describe('synthesizeMeasurements', () => {
  it('makes 35 four-decimal values about the middle of the tolerance', () => {
    let draw = 0;
    const values = synthesizeMeasurements(29.993, 29.98, () => [0, 0.25][draw++ % 2]);
    expect(values).toHaveLength(35);
    // u1 = 1 gives z = 0: every value is the middle of the band.
    expect(new Set(values)).toEqual(new Set(['29.9865']));
  });
});
