import type { SurfaceResult } from '../../../../engine';
import type { KpiCardProps } from '../../../../shell/ui/KpiCard';

/** "N7 (Standart Hassas Talaşlı İmalat)" as its class and its description. */
export function splitIsoGrade(isoGrade: string): { grade: string; description: string } {
  const blank = isoGrade.indexOf(' ');
  const grade = blank < 0 ? isoGrade : isoGrade.slice(0, blank);
  const description = /\((.*)\)/.exec(isoGrade)?.[1] ?? '';
  return { grade, description };
}

export function surfaceCards(result: SurfaceResult): KpiCardProps[] {
  const { grade, description } = splitIsoGrade(result.isoGrade);
  return [
    {
      label: 'Aritmetik Ortalama (Ra)',
      value: result.raUm.toFixed(2),
      unit: 'µm',
      color: 'var(--accent-cyan)',
      sublabel: 'Yüzey Kalite İndeksi',
    },
    {
      label: 'Tepe-Vadi Yüksekliği (Rz / Rth)',
      value: result.rthUm.toFixed(2),
      unit: 'µm',
      sublabel: 'Maksimum Pürüzlülük',
    },
    { label: 'ISO Pürüzlülük Sınıfı', value: grade, color: 'var(--accent-green)', sublabel: description },
  ];
}
