// Archives for the archive view benchmark: realistic SPC and cost records with their whole result,
// or small records that let 20,000 of them fit in the web view's storage quota.

const capability = {
  sampleSize: 25,
  mean: 30.0049,
  stdDev: 0.0049,
  cp: 1.4,
  cpk: 1.1,
  ppmTotal: 483.6,
  nominal: 30,
  usl: 30.021,
  lsl: 29.98,
  toleranceSpan: 0.041,
  centeringRatioK: 0.2,
  statusText: 'Sınırda / Dikkat Gerektirir',
  statusCode: 'MARGINAL',
  diagnosisNote: 'Süreç merkezden kaymış; CNC aşınma ofsetine -0.0044 mm düzeltme önerilir.',
};
const cost = {
  partName: 'Hassas CNC Şaftı',
  weightKg: 3.3293,
  materialCost: 282.9907,
  machineCost: 197.9167,
  setupCost: 3.5,
  toolCost: 25,
  energyCost: 6.09375,
  energyKwhPerPart: 1.354167,
  co2KgPerPart: 0.595833,
  baseUnitCost: 515.5012,
  profitMarginTl: 154.6503,
  finalUnitPrice: 670.1515,
  totalBatchPrice: 33507.575,
  batchSize: 50,
};

const date = (i) =>
  `${String(1 + (i % 28)).padStart(2, '0')}.${String(1 + (i % 12)).padStart(2, '0')}.2026 ${String(i % 24).padStart(2, '0')}:05`;

export function fullRecords(count) {
  return Array.from({ length: count }, (_, i) =>
    i % 2 === 0
      ? {
          type: 'SPC',
          title: `Hassas Burç D${30 + (i % 50)} #${i}`,
          badge: 'Cpk 1.10',
          summary: 'N=25 ölçüm | Ort=30.005 mm | PPM=484',
          data: {
            partName: `Burç ${i}`,
            nominal: '30.000',
            usl: '30.021',
            lsl: '29.980',
            measurementsText: '30.005\n'.repeat(25),
            result: capability,
          },
          id: `ARC-1765000000000-${i}`,
          date: date(i),
        }
      : {
          type: 'COST',
          title: `Flanş Mili ${i}`,
          badge: '670.15 ₺ / adet',
          summary: 'Parti: 50 adet | Ağırlık: 3.33 kg | Toplam: 33.507,58 ₺',
          data: {
            partName: `Flanş Mili ${i}`,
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
            result: cost,
          },
          id: `ARC-1765000000001-${i}`,
          date: date(i),
        },
  );
}

export function smallRecords(count) {
  return Array.from({ length: count }, (_, i) => ({
    type: i % 2 === 0 ? 'SPC' : 'COST',
    title: `Parça ${i}`,
    badge: 'Cpk 1.10',
    summary: `N=${i % 90} ölçüm`,
    id: `ARC-${i}`,
    date: date(i),
  }));
}
