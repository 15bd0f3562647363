import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady, type PartCostResult } from '../../../engine';
import { evaluateCostForm } from './costCalculation';
import { defaultCostForm, type CostForm } from './costForm';

beforeAll(() => engineReady);

function priced(changes: Partial<CostForm>): PartCostResult {
  const evaluation = evaluateCostForm({ ...defaultCostForm, ...changes });
  if (!evaluation.ok) throw new Error(evaluation.refusal);
  return evaluation.result.result;
}

function refusal(changes: Partial<CostForm>): string {
  const evaluation = evaluateCostForm({ ...defaultCostForm, ...changes });
  if (evaluation.ok) throw new Error('priced a form that should be refused');
  return evaluation.refusal;
}

describe('evaluateCostForm', () => {
  it('prices the defaults as the worked example', () => {
    const result = priced({});
    expect(result.weightKg).toBeCloseTo(3.3293, 4);
    expect(result.totalBatchPrice).toBeCloseTo(33507.575, 3);
    expect(result.energyCost).toBeCloseTo(6.09375, 9);
  });

  it.each([
    ['0', 1],
    ['', 1],
    ['abc', 1],
    ['2.7', 2],
    ['-5', 1],
    ['12 adet', 12],
  ])('reads the batch text %j as %i part(s)', (batchSize, batch) => {
    const result = priced({ batchSize });
    expect(result.batchSize).toBe(batch);
    expect(result.setupCost).toBeCloseTo(175 / batch, 9);
  });

  it.each([
    [{ electricityPrice: '0' }],
    [{ electricityPrice: '' }],
    [{ electricityPrice: 'yok' }],
    [{ machinePowerKw: '0' }],
    [{ machinePowerKw: '' }],
  ])('falls back to 4.5 TL/kWh and 6.5 kW for %j', (changes) => {
    expect(priced(changes).energyCost).toBe(priced({}).energyCost);
  });

  it('reads a decimal comma and a unit after the number', () => {
    expect(priced({ diameter: '60,0', length: '150 mm' }).weightKg).toBe(priced({}).weightKg);
  });

  it('accepts a cycle time of 0 and a margin of 0', () => {
    const result = priced({ cycleTime: '0', markup: '0' });
    expect([result.machineCost, result.energyCost, result.co2KgPerPart, result.profitMarginTl]).toEqual([0, 0, 0, 0]);
    expect(result.finalUnitPrice).toBe(result.baseUnitCost);
  });

  it('prices material the customer supplies and a paid-off machine at 0', () => {
    const result = priced({ materialPrice: '0', machineRate: '0' });
    expect([result.materialCost, result.machineCost]).toEqual([0, 0]);
    // Tool wear 25, setup 3.50 and energy 6.09375 TL remain.
    expect(result.baseUnitCost).toBeCloseTo(34.59375, 9);
  });

  it.each([
    [{ diameter: '' }, 'Lütfen Taslak Çapı D (mm) alanına geçerli bir sayı giriniz.'],
    [{ length: 'abc' }, 'Lütfen Taslak Boyu L (mm) alanına geçerli bir sayı giriniz.'],
    [{ cycleTime: '' }, 'Lütfen İşleme Süresi (dk/adet) alanına geçerli bir sayı giriniz.'],
    [{ diameter: '0' }, 'Taslak Çapı D (mm) sıfırdan büyük olmalıdır.'],
    [{ length: '-150' }, 'Taslak Boyu L (mm) sıfırdan büyük olmalıdır.'],
    [{ materialPrice: '-85' }, 'Hammadde (TL/kg) negatif olamaz.'],
    [{ machineRate: '-950' }, 'Tezgâh Saat Ücreti (TL) negatif olamaz.'],
    [{ machineRate: 'yok' }, 'Lütfen Tezgâh Saat Ücreti (TL) alanına geçerli bir sayı giriniz.'],
    [{ cycleTime: '-1' }, 'İşleme Süresi (dk/adet) negatif olamaz.'],
    [{ markup: '-40' }, 'Kâr Marjı (%) negatif olamaz.'],
    [{ electricityPrice: '-4.5' }, 'Elektrik (TL/kWh) negatif olamaz.'],
    [{ density: 0 }, 'Malzeme Yoğunluğu (ρ) sıfırdan büyük olmalıdır.'],
    [{ diameter: '1e200', length: '1e200' }, 'Maliyet hesaplanamadı: girilen değerler çok büyük.'],
    // Finite, but 1e21 and above would print in exponent form: the order total here, and in the
    // next case the batch's CO₂ (1e11 kW for 10¹² parts), whose price stays small at 0.0001 TL/kWh.
    [{ materialPrice: '1e20' }, 'Maliyet hesaplanamadı: girilen değerler çok büyük.'],
    [
      { machinePowerKw: '1e11', electricityPrice: '0.0001', batchSize: '1000000000000' },
      'Maliyet hesaplanamadı: girilen değerler çok büyük.',
    ],
  ])('refuses %j', (changes, message) => {
    expect(refusal(changes)).toBe(message);
  });

  it('names the first refused field in form order', () => {
    expect(refusal({ machineRate: '', diameter: '-1' })).toBe('Taslak Çapı D (mm) sıfırdan büyük olmalıdır.');
  });
});
