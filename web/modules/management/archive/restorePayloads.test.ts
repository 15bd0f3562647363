import { describe, expect, it } from 'vitest';
import type { ArchiveRecord } from '../../../shell/persistence/archive';
import { costRestorePayloadOf, spcRestorePayloadOf } from './restorePayloads';

const record = (title: string) =>
  ({ id: 'A', type: 'SPC', title, date: '', badge: '', summary: '' }) as unknown as ArchiveRecord;

describe('spcRestorePayloadOf', () => {
  it('takes the stored texts, numbers as text', () => {
    expect(
      spcRestorePayloadOf(record('Burç'), {
        partName: 'Burç A',
        nominal: 30,
        usl: '30.02',
        lsl: '29.98',
        measurementsText: '30.001',
      }),
    ).toEqual({ partName: 'Burç A', nominal: '30', usl: '30.02', lsl: '29.98', measurementsText: '30.001' });
  });

  it('falls back for missing or null limits, to the title for an empty name, and keeps a stored empty limit', () => {
    expect(spcRestorePayloadOf(record('Burç'), { partName: '', usl: null, lsl: '' })).toEqual({
      partName: 'Burç',
      nominal: '30.000',
      usl: '30.021',
      lsl: '',
      measurementsText: '',
    });
  });
});

describe('costRestorePayloadOf', () => {
  it('falls back for every missing value and leaves the energy fields out', () => {
    expect(costRestorePayloadOf(record('Teklif'), {})).toEqual({
      partName: 'Teklif',
      diameter: '50.0',
      length: '100.0',
      density: 7.85,
      materialPrice: '85.0',
      cycleTime: '10.0',
      machineRate: '950.0',
      batchSize: '50',
      markup: '30.0',
    });
  });

  it.each([
    [{ electricityPrice: '', machinePowerKw: null }, {}],
    [{ electricityPrice: '0', machinePowerKw: '0.0' }, {}],
    [{ electricityPrice: 0, machinePowerKw: '7,5' }, { machinePowerKw: '7,5' }],
    [
      { electricityPrice: '5.25', machinePowerKw: 11 },
      { electricityPrice: '5.25', machinePowerKw: '11' },
    ],
  ])('keeps only present, non-empty, non-zero energy fields of %j', (energy, kept) => {
    const payload = costRestorePayloadOf(record('T'), energy);
    const energyFields = Object.fromEntries(
      Object.entries(payload).filter(([field]) => field === 'electricityPrice' || field === 'machinePowerKw'),
    );
    // Left out, not set to undefined: the cost view then keeps its own values.
    expect(energyFields).toStrictEqual(kept);
  });

  it('keeps stored empty texts and a stored density that is none of the choices', () => {
    const payload = costRestorePayloadOf(record('T'), { diameter: '', batchSize: '', density: 1.2, partName: 'P' });
    expect(payload).toMatchObject({ partName: 'P', diameter: '', batchSize: '', density: 1.2 });
  });
});
