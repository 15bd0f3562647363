import type { CapabilityResult } from '../../../engine';
import type { KpiCardProps } from '../../../shell/ui/KpiCard';
import { ppmText } from './spcArchiveRecord';

const signed = (value: number, decimals: number) => (value >= 0 ? '+' : '') + value.toFixed(decimals);

/** The five capability cards; colour tests use the unrounded values (cp 1.3299 shows 1.33 in yellow). */
export function capabilityCards(c: CapabilityResult): KpiCardProps[] {
  return [
    {
      label: 'Cp (Potansiyel)',
      value: c.cp.toFixed(2),
      color: c.cp >= 1.33 ? 'var(--accent-green)' : 'var(--accent-yellow)',
      sublabel: 'Doğal Yayılım',
    },
    {
      label: 'Cpk (Kritik)',
      value: c.cpk.toFixed(2),
      color: c.cpk >= 1.33 ? 'var(--accent-green)' : 'var(--accent-red)',
      sublabel: 'Merkezleme Dahil',
    },
    { label: 'X̄ (Ortalama)', value: c.mean.toFixed(4), unit: 'mm', sublabel: `Sapma: ${signed(c.meanDeviation, 4)}` },
    { label: 'σ (Standart Sapma)', value: c.stdDev.toFixed(4), unit: 'mm', sublabel: `Örneklem N: ${c.sampleSize}` },
    {
      label: 'Toplam Hurda (PPM)',
      value: ppmText(c.ppmTotal),
      unit: 'PPM',
      color: c.ppmTotal < 63 ? 'var(--accent-green)' : 'var(--accent-red)',
      sublabel: 'Milyonda Parça',
    },
  ];
}

/** The status pill: the status text up to its first "(". */
export function statusPillText(statusText: string): string {
  const bracket = statusText.indexOf('(');
  return (bracket < 0 ? statusText : statusText.slice(0, bracket)).trim();
}
