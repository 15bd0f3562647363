import { describe, expect, it } from 'vitest';
import { defaultCuttingFields } from '../form/cuttingFields';
import { computeMachineEnergy, showableMachineEnergy } from './machineEnergy';

/** Pc of the milling defaults, kW. */
const defaultPowerKw = 2.8539;

const shown = (energy: ReturnType<typeof computeMachineEnergy>) => ({
  total: energy.totalPowerKw.toFixed(2),
  costPerHour: energy.costPerHour.toFixed(2),
  costPerPart: energy.costPerPart.toFixed(2),
  energyPerPart: energy.energyPerPart.toFixed(3),
  co2PerHour: energy.co2PerHour.toFixed(2),
  co2PerPart: energy.co2PerPart.toFixed(3),
});

describe('computeMachineEnergy', () => {
  it('at the defaults: 5.35 kW, 24.09 TL/h, 0.30 TL for 0.067 kWh, 2.36 and 0.029 kg CO₂e', () => {
    expect(shown(computeMachineEnergy(defaultPowerKw, defaultCuttingFields))).toEqual({
      total: '5.35',
      costPerHour: '24.09',
      costPerPart: '0.30',
      energyPerPart: '0.067',
      co2PerHour: '2.36',
      co2PerPart: '0.029',
    });
  });

  it.each(['', '0', 'abc', '1e400'])('an idle power or price of %j takes 2.5 kW and 4.5 TL', (text) => {
    const energy = computeMachineEnergy(defaultPowerKw, {
      ...defaultCuttingFields,
      idlePower: text,
      electricityPrice: text,
    });
    expect(energy.idlePowerKw).toBe(2.5);
    expect(energy.costPerHour).toBeCloseTo((defaultPowerKw + 2.5) * 4.5, 12);
  });

  it('takes the seconds per part from the tool-life field, 45 s when it is empty', () => {
    const at = (seconds: string) =>
      computeMachineEnergy(defaultPowerKw, { ...defaultCuttingFields, cuttingSecondsPerPart: seconds }).energyPerPart;
    expect(at('90')).toBeCloseTo(2 * at('45'), 12);
    expect(at('')).toBe(at('45'));
  });

  it.each([
    ['idlePower', '1e308'],
    ['electricityPrice', '1e21'],
  ])('gives no figures when %s %s makes one too large to show', (name, text) => {
    expect(showableMachineEnergy(defaultPowerKw, { ...defaultCuttingFields, [name]: text })).toEqual({
      ok: false,
      refusal: 'Girilen değerler çok büyük: sonuç gösterilemiyor.',
    });
    expect(showableMachineEnergy(defaultPowerKw, defaultCuttingFields).ok).toBe(true);
  });
});
