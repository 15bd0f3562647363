// Reads the cost form by the number-entry rule and prices the part, or says why the form is refused.
import { calculatePartCost, type PartCostInput, type PartCostResult } from '../../../engine';
import {
  accepted,
  allShowable,
  isShowableFigure,
  noNumberMessage,
  numberOrFallback,
  readLeadingNumber,
  readLeadingWholeNumber,
  refused,
  type Calculated,
} from '../../../shell/forms';
import {
  costFieldLabels,
  fallbackElectricityPriceTl,
  fallbackMachinePowerKw,
  fixedCostInputs,
  type CostForm,
} from './costForm';

type Reading = { value: number } | { refusal: string };

const missing = (field: keyof CostForm): Reading => ({ refusal: noNumberMessage(costFieldLabels[field]) });

/** A blank of no diameter or length is no part to price. */
function readPositive(form: CostForm, field: 'diameter' | 'length'): Reading {
  const value = readLeadingNumber(form[field]);
  if (value === null) return missing(field);
  return value > 0 ? { value } : { refusal: `${costFieldLabels[field]} sıfırdan büyük olmalıdır.` };
}

/**
 * Zero is a real value here: a cycle time of 0 from the G-code view is applied as 0, material the
 * customer supplies costs 0 TL/kg, and a paid-off machine may be quoted at 0 TL/h.
 */
function readNotNegative(form: CostForm, field: 'materialPrice' | 'cycleTime' | 'machineRate' | 'markup'): Reading {
  const value = readLeadingNumber(form[field]);
  if (value === null) return missing(field);
  return value >= 0 ? { value } : { refusal: `${costFieldLabels[field]} negatif olamaz.` };
}

function readWithFallback(form: CostForm, field: 'electricityPrice' | 'machinePowerKw', fallback: number): Reading {
  const value = numberOrFallback(readLeadingNumber(form[field]), fallback);
  return value > 0 ? { value } : { refusal: `${costFieldLabels[field]} negatif olamaz.` };
}

function readDensity(form: CostForm): Reading {
  // A restored record may carry any density; the five choices are all positive.
  return Number.isFinite(form.density) && form.density > 0
    ? { value: form.density }
    : { refusal: `${costFieldLabels.density} sıfırdan büyük olmalıdır.` };
}

type Collected<K extends string> = { values: Record<K, number> } | { refusal: string };

function firstRefusalOr<K extends string>(readings: Record<K, Reading>): Collected<K> {
  const values = {} as Record<K, number>;
  for (const name of Object.keys(readings) as K[]) {
    const reading = readings[name];
    if ('refusal' in reading) return reading;
    values[name] = reading.value;
  }
  return { values };
}

/** The engine's input for the form, or the first reason, in form order, that it cannot be priced. */
export function readCostInput(form: CostForm): { input: PartCostInput } | { refusal: string } {
  const collected = firstRefusalOr({
    diameterMm: readPositive(form, 'diameter'),
    lengthMm: readPositive(form, 'length'),
    densityGcm3: readDensity(form),
    pricePerKgTl: readNotNegative(form, 'materialPrice'),
    cycleTimeMin: readNotNegative(form, 'cycleTime'),
    machineHourRateTl: readNotNegative(form, 'machineRate'),
    markupPercent: readNotNegative(form, 'markup'),
    electricityPricePerKwhTl: readWithFallback(form, 'electricityPrice', fallbackElectricityPriceTl),
    powerKw: readWithFallback(form, 'machinePowerKw', fallbackMachinePowerKw),
  });
  if ('refusal' in collected) return collected;
  // A negative batch is passed on: the engine counts anything below 1 as 1.
  const batchSize = numberOrFallback(readLeadingWholeNumber(form.batchSize), 1);
  return { input: { partName: form.partName, ...collected.values, ...fixedCostInputs, batchSize } };
}

/** A priced form: its texts, the numbers read from them and what the engine made of those. */
export interface CostQuotation {
  form: CostForm;
  input: PartCostInput;
  result: PartCostResult;
}

/**
 * Prices the form. A figure too large to show (the unit price, the order total, the batch's CO₂,
 * which the result panel and the quotation multiply out) is refused like an unreadable field.
 */
export function evaluateCostForm(form: CostForm): Calculated<CostQuotation> {
  const reading = readCostInput(form);
  if ('refusal' in reading) return refused(reading.refusal);
  const result = calculatePartCost(reading.input);
  if (!allShowable(result) || !isShowableFigure(result.co2KgPerPart * result.batchSize)) {
    return refused('Maliyet hesaplanamadı: girilen değerler çok büyük.');
  }
  return accepted({ form, input: reading.input, result });
}
