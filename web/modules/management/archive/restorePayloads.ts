// What a reopened record hands to its module: every form text, with the fallbacks of an absent value.
import type { ArchiveRecord } from '../../../shell/persistence/archive';
import type { CostRestorePayload, SpcRestorePayload } from '../../../shell/store';
import { textOf } from './archiveSearch';

type StoredData = Record<string, unknown>;

/** A missing or null value takes the fallback; a stored empty text stays empty. */
const textOr = (value: unknown, fallback: string): string =>
  value === undefined || value === null ? fallback : String(value);

/** A non-empty text, or nothing: these fields treat an empty value as missing. */
const nonEmptyText = (value: unknown): string | undefined =>
  value === undefined || value === null || String(value) === '' ? undefined : String(value);

export function storedData(record: ArchiveRecord): StoredData | null {
  const data: unknown = record.data;
  return typeof data === 'object' && data !== null && !Array.isArray(data) ? (data as StoredData) : null;
}

export function spcRestorePayloadOf(record: ArchiveRecord, data: StoredData): SpcRestorePayload {
  return {
    partName: nonEmptyText(data.partName) ?? textOf(record.title),
    nominal: textOr(data.nominal, '30.000'),
    usl: textOr(data.usl, '30.021'),
    lsl: textOr(data.lsl, '29.980'),
    measurementsText: nonEmptyText(data.measurementsText) ?? '',
  };
}

/** Empty or zero energy fields are left out, so the cost view keeps its own values for them. */
const energyText = (value: unknown): string | undefined => {
  const text = nonEmptyText(value);
  return text === undefined || Number(text) === 0 ? undefined : text;
};

export function costRestorePayloadOf(record: ArchiveRecord, data: StoredData): CostRestorePayload {
  const electricityPrice = energyText(data.electricityPrice);
  const machinePowerKw = energyText(data.machinePowerKw);
  return {
    partName: nonEmptyText(data.partName) ?? textOf(record.title),
    diameter: textOr(data.diameter, '50.0'),
    length: textOr(data.length, '100.0'),
    density: data.density === undefined || data.density === null ? 7.85 : Number(data.density),
    materialPrice: textOr(data.materialPrice, '85.0'),
    cycleTime: textOr(data.cycleTime, '10.0'),
    machineRate: textOr(data.machineRate, '950.0'),
    batchSize: textOr(data.batchSize, '50'),
    markup: textOr(data.markup, '30.0'),
    ...(electricityPrice === undefined ? {} : { electricityPrice }),
    ...(machinePowerKw === undefined ? {} : { machinePowerKw }),
  };
}
