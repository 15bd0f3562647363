// A realistic archive: 1,000 SPC records with 25 measurements and 1,000 cost records (about 2.5 MB).
import type { CapabilityResult } from '../../../web/engine';

const capability: CapabilityResult = {
  sampleSize: 25,
  mean: 30.00492,
  stdDev: 0.004872719,
  variance: 0.0000237434,
  nominal: 30,
  usl: 30.021,
  lsl: 29.98,
  meanDeviation: 0.00492000000000239,
  toleranceSpan: 0.041000000000000369,
  cp: 1.4023603089917587,
  cpu: 1.1000258416398727,
  cpl: 1.7046947763436447,
  cpk: 1.1000258416398727,
  centeringRatioK: 0.21560975609754938,
  status: 'MARGINAL',
  statusText: 'Sınırda / Dikkat Gerektirir (1.00 <= Cpk < 1.33)',
  ppmLower: 0.15832841839719222,
  ppmUpper: 483.4654126919337,
  ppmTotal: 483.6237411103309,
  diagnosisNote:
    'Tezgâh tekrarlanabilirliği yeterli (Cp=1.40), ancak ortalama hedef merkezden kaymış. CNC aşınma ofsetine (wear offset) -0.0044 mm düzeltme vererek süreci merkeze çekiniz.',
};

const measurements = Array.from({ length: 25 }, (_, i) => (30 + Math.sin(i) * 0.006).toFixed(4)).join('\n');

function spcRecord(n: number) {
  return {
    type: 'SPC',
    title: `Flanş Mili Ø30 g6 — Parti ${n}`,
    badge: 'Cpk 1.10',
    summary: 'N=25 ölçüm | Ort=30.005 mm | PPM=484',
    data: {
      partName: `Flanş Mili Ø30 g6 — Parti ${n}`,
      nominal: '30.000',
      usl: '30.021',
      lsl: '29.980',
      measurementsText: measurements,
      result: capability,
    },
    id: `ARC-${1_760_000_000_000 + n}-${100 + (n % 900)}`,
    date: '14.12.2026 09:05',
  };
}

function costRecord(n: number) {
  return {
    type: 'COST',
    title: `Mil Kovanı ${n}`,
    badge: '670.15 ₺ / adet',
    summary: 'Parti: 50 adet | Ağırlık: 3.33 kg | Toplam: 33.507,58 ₺',
    data: {
      partName: `Mil Kovanı ${n}`,
      diameter: '60',
      length: '150',
      density: 7.85,
      materialPrice: '85.0',
      cycleTime: '12.5',
      machineRate: '950.0',
      batchSize: '50',
      markup: '30.0',
      electricityPrice: '4.5',
      machinePowerKw: '6.5',
      result: {
        partName: `Mil Kovanı ${n}`,
        weightKg: 3.3293027718496296,
        materialCost: 282.99073560721853,
        machineCost: 197.91666666666666,
        setupCost: 3.5,
        toolCost: 25,
        energyCost: 6.09375,
        energyKwhPerPart: 1.3541666666666667,
        co2KgPerPart: 0.5958333333333333,
        baseUnitCost: 515.5011522738852,
        profitMarginTl: 154.65034568216556,
        finalUnitPrice: 670.1515,
        totalBatchPrice: 33507.575,
        batchSize: 50,
      },
    },
    id: `ARC-${1_770_000_000_000 + n}-${100 + (n % 900)}`,
    date: '14.12.2026 09:06',
  };
}

/** 2,000 records, SPC and cost alternating, as one JSON text. */
export function benchArchiveText(): string {
  const records: object[] = [];
  for (let n = 0; n < 1000; n += 1) records.push(spcRecord(n), costRecord(n));
  return JSON.stringify(records);
}

export { capability as benchCapability };
