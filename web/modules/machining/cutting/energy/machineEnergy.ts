// Energy, electricity cost and CO₂ of the machine per hour and per part.
import {
  accepted,
  allShowable,
  numberOrFallback,
  readLeadingNumber,
  refused,
  tooLargeToShowMessage,
  type Calculated,
} from '../../../../shell/forms';
import type { CuttingFields } from '../form/cuttingFields';

/** kg CO₂e per kWh of grid electricity. */
export const emissionFactor = 0.44;

export interface MachineEnergy {
  /** kW */
  cuttingPowerKw: number;
  idlePowerKw: number;
  totalPowerKw: number;
  /** TL per hour */
  costPerHour: number;
  /** kg CO₂e per hour */
  co2PerHour: number;
  /** kWh per part */
  energyPerPart: number;
  costPerPart: number;
  co2PerPart: number;
}

/** From the cutting power and the fields; the seconds per part are the tool-life panel's field. */
export function computeMachineEnergy(cuttingPowerKw: number, fields: CuttingFields): MachineEnergy {
  const idlePowerKw = numberOrFallback(readLeadingNumber(fields.idlePower), 2.5);
  const price = numberOrFallback(readLeadingNumber(fields.electricityPrice), 4.5);
  const secondsPerPart = numberOrFallback(readLeadingNumber(fields.cuttingSecondsPerPart), 45);
  const totalPowerKw = cuttingPowerKw + idlePowerKw;
  const energyPerPart = (totalPowerKw * secondsPerPart) / 3600;
  return {
    cuttingPowerKw,
    idlePowerKw,
    totalPowerKw,
    costPerHour: totalPowerKw * price,
    co2PerHour: totalPowerKw * emissionFactor,
    energyPerPart,
    costPerPart: energyPerPart * price,
    co2PerPart: energyPerPart * emissionFactor,
  };
}

/** The energy figures, refused when an idle power or price far beyond any machine (1e308) gives one too large to show. */
export function showableMachineEnergy(cuttingPowerKw: number, fields: CuttingFields): Calculated<MachineEnergy> {
  const energy = computeMachineEnergy(cuttingPowerKw, fields);
  return allShowable(energy) ? accepted(energy) : refused(tooLargeToShowMessage);
}
