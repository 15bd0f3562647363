import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady, type PartCostResult } from '../../../engine';
import { buildCostArchiveRecord } from './costArchiveRecord';
import { evaluateCostForm } from './costCalculation';
import { defaultCostForm } from './costForm';
import { carbonFigures, costComponentRows, costKpiCards } from './costPresentation';

beforeAll(() => engineReady);

const defaultResult = () => (evaluateCostForm(defaultCostForm) as { result: PartCostResult }).result;

describe('cost texts', () => {
  it('writes the four tiles, the shares and the carbon figures of the defaults', () => {
    const result = defaultResult();
    expect(costKpiCards(result, defaultCostForm).map(({ value, sublabel }) => [value, sublabel])).toEqual([
      ['3.329', 'Silindirik Hacim'],
      ['515.50', 'Kâr Hariç Maliyet'],
      ['670.15', '%30.0 Kâr Dahil'],
      ['33.508', '50 adet toplam'],
    ]);
    expect(costComponentRows(result, defaultCostForm).map((row) => `${row.label} ${row.amount}`)).toEqual([
      'Hammadde Malzeme Maliyeti (3.33 kg): 282.99 TL',
      'CNC Tezgâh İşleme Maliyeti (12.5 dk): 197.92 TL',
      'Elektrik & Enerji Maliyeti (1.35 kWh): 6.09 TL',
      'Takım Aşınma & Kesici Uç Payı: 25.00 TL',
      'Ayar ve Bağlama (Setup) Amortismanı: 3.50 TL',
    ]);
    expect(carbonFigures(result)).toEqual({ perPart: '0.596', perBatch: '29.8' });
  });

  it('groups the order total by thousands with no decimals, and the stored summary with two', () => {
    const result = { ...defaultResult(), totalBatchPrice: 1234567.5 };
    expect(costKpiCards(result, defaultCostForm)[3].value).toBe('1.234.568');
    expect(buildCostArchiveRecord(defaultCostForm, result).summary).toBe(
      'Parti: 50 adet | Ağırlık: 3.33 kg | Toplam: 1.234.567,5 ₺',
    );
  });

  it('builds the record of the defaults, and the fallback title of an empty part name', () => {
    const record = buildCostArchiveRecord(defaultCostForm, defaultResult());
    expect(record).toMatchObject({
      type: 'COST',
      title: 'Hassas CNC Şaftı',
      badge: '670.15 ₺ / adet',
      summary: 'Parti: 50 adet | Ağırlık: 3.33 kg | Toplam: 33.507,58 ₺',
    });
    expect(Object.keys(record.data)).toEqual([
      'partName',
      'diameter',
      'length',
      'density',
      'materialPrice',
      'cycleTime',
      'machineRate',
      'batchSize',
      'markup',
      'electricityPrice',
      'machinePowerKw',
      'result',
    ]);
    const unnamed = { ...defaultCostForm, partName: '', batchSize: 'abc' };
    const unnamedRecord = buildCostArchiveRecord(
      unnamed,
      (evaluateCostForm(unnamed) as { result: PartCostResult }).result,
    );
    expect(unnamedRecord.title).toBe('İş Parçası Teklifi');
    expect(unnamedRecord.summary).toBe('Parti: abc adet | Ağırlık: 3.33 kg | Toplam: 893,1 ₺');
  });
});
