import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady } from '../../../engine';
import { buildCostArchiveRecord } from './costArchiveRecord';
import { evaluateCostForm, type CostQuotation } from './costCalculation';
import { defaultCostForm, type CostForm } from './costForm';
import { carbonFigures, costComponentRows, costKpiCards, pricedFigure, pricedLabels } from './costPresentation';

beforeAll(() => engineReady);

function quotationOf(changes: Partial<CostForm> = {}): CostQuotation {
  const evaluation = evaluateCostForm({ ...defaultCostForm, ...changes });
  if (!evaluation.ok) throw new Error(evaluation.refusal);
  return evaluation.result;
}

describe('cost texts', () => {
  it('writes the four tiles, the shares and the carbon figures of the defaults', () => {
    const quotation = quotationOf();
    expect(costKpiCards(quotation).map(({ value, sublabel }) => [value, sublabel])).toEqual([
      ['3.329', 'Silindirik Hacim'],
      ['515.50', 'Kâr Hariç Maliyet'],
      ['670.15', '%30.0 Kâr Dahil'],
      ['33.508', '50 adet toplam'],
    ]);
    expect(costComponentRows(quotation).map((row) => `${row.label} ${row.amount}`)).toEqual([
      'Hammadde Malzeme Maliyeti (3.33 kg): 282.99 TL',
      'CNC Tezgâh İşleme Maliyeti (12.5 dk): 197.92 TL',
      'Elektrik & Enerji Maliyeti (1.35 kWh): 6.09 TL',
      'Takım Aşınma & Kesici Uç Payı: 25.00 TL',
      'Ayar ve Bağlama (Setup) Amortismanı: 3.50 TL',
    ]);
    expect(carbonFigures(quotation.result)).toEqual({ perPart: '0.596', perBatch: '29.8' });
  });

  it('groups the order total by thousands with no decimals, and the stored summary with two', () => {
    const priced = quotationOf();
    const quotation = { ...priced, result: { ...priced.result, totalBatchPrice: 1234567.5 } };
    expect(costKpiCards(quotation)[3].value).toBe('1.234.568');
    expect(buildCostArchiveRecord(quotation).summary).toBe('Parti: 50 adet | Ağırlık: 3.33 kg | Toplam: 1.234.567,5 ₺');
  });

  it('builds the record of the defaults, and the fallback title of an empty part name', () => {
    const record = buildCostArchiveRecord(quotationOf());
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
    const unnamedRecord = buildCostArchiveRecord(quotationOf({ partName: '', batchSize: 'abc' }));
    expect(unnamedRecord.title).toBe('İş Parçası Teklifi');
    expect(unnamedRecord.summary).toBe('Parti: 1 adet | Ağırlık: 3.33 kg | Toplam: 893,1 ₺');
    expect(unnamedRecord.data).toMatchObject({ batchSize: 'abc' });
  });
});

describe('the numbers a label names are those priced', () => {
  it.each([
    ['30.0', 30, '30.0'],
    [' 12.5 ', 12.5, '12.5'],
    ['0', 0, '0'],
    ['.5', 0.5, '.5'],
    ['1e308', 1, '1'],
    ['1e2', 100, '100'],
    ['abc', 1, '1'],
    ['', 1, '1'],
    ['0', 1, '1'],
    ['2.7', 2, '2'],
    ['-5', 1, '1'],
    ['12,5', 12.5, '12.5'],
    ['35 %', 35, '35'],
    ['0.0000001', 1e-7, '0.0000001'],
    ['1e-7', 1e-7, '0.0000001'],
  ])('%j priced as %s reads %j', (text, value, shown) => {
    expect(pricedFigure(text, value)).toBe(shown);
  });

  it('names the batch, cycle time and margin of "1e308", "1e2 dk" and "35,0"', () => {
    const quotation = quotationOf({ batchSize: '1e308', cycleTime: '1e2 dk', markup: '35,0' });
    expect(pricedLabels(quotation)).toEqual({ batch: '1', cycleTime: '100', margin: '35' });
    expect(costKpiCards(quotation)[2].sublabel).toBe('%35 Kâr Dahil');
    expect(costComponentRows(quotation)[1].label).toBe('CNC Tezgâh İşleme Maliyeti (100 dk):');
  });
});
