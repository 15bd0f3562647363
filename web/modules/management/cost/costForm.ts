// The cost view's form: every value as typed (density as the chosen number) and the fixed inputs.
import type { CostForm } from '../../../shell/store';

export type { CostForm };

export const defaultCostForm: CostForm = {
  partName: 'Hassas CNC Şaftı',
  diameter: '60.0',
  length: '150.0',
  density: 7.85,
  materialPrice: '85.0',
  cycleTime: '12.5',
  machineRate: '950.0',
  batchSize: '50',
  markup: '30.0',
  electricityPrice: '4.50',
  machinePowerKw: '6.5',
};

export interface DensityOption {
  label: string;
  /** g/cm³ */
  value: number;
}

export const densityOptions: readonly DensityOption[] = [
  { label: 'Çelik / İmalat (7.85 g/cm³)', value: 7.85 },
  { label: 'Alüminyum (2.70 g/cm³)', value: 2.7 },
  { label: 'Paslanmaz Çelik (7.93 g/cm³)', value: 7.93 },
  { label: 'Pik Dökme Demir (7.15 g/cm³)', value: 7.15 },
  { label: 'Pirinç / Bronz (8.50 g/cm³)', value: 8.5 },
];

/** Charged on every part and batch, not editable in the form. */
export const fixedCostInputs = {
  /** TL per part */
  toolWearCostTl: 25,
  /** minutes per batch */
  setupTimeMin: 30,
  /** TL per hour of setup labour */
  laborHourRateTl: 350,
};

/** Used when the electricity field is empty, not a number or 0 (TL/kWh). */
export const fallbackElectricityPriceTl = 4.5;
/** Used when the machine power field is empty, not a number or 0 (kW). */
export const fallbackMachinePowerKw = 6.5;

export const costFieldLabels = {
  partName: 'İş Parçası Adı / Kodu',
  diameter: 'Taslak Çapı D (mm)',
  length: 'Taslak Boyu L (mm)',
  density: 'Malzeme Yoğunluğu (ρ)',
  materialPrice: 'Hammadde (TL/kg)',
  cycleTime: 'İşleme Süresi (dk/adet)',
  machineRate: 'Tezgâh Saat Ücreti (TL)',
  batchSize: 'Parti Adedi (Sipariş)',
  markup: 'Kâr Marjı (%)',
  electricityPrice: 'Elektrik (TL/kWh)',
  machinePowerKw: 'Tezgâh Gücü (kW)',
} satisfies Record<keyof CostForm, string>;
