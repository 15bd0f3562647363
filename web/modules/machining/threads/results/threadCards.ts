import { shortestDecimal } from '../../../../shell/forms';
import type { KpiCardProps } from '../../../../shell/ui/KpiCard';
import { seriesOption, type ThreadSeries, type ThreadSpec } from '../selectedThread';

export function threadCards(series: ThreadSeries, thread: ThreadSpec, speedRpm: number, feed: number): KpiCardProps[] {
  return [
    {
      label: 'Ön Delik Matkap Çapı',
      value: `Ø${thread.drillDiaMm.toFixed(1)}`,
      unit: 'mm',
      color: 'var(--accent-cyan)',
      sublabel: 'Kılavuz Öncesi Delik',
    },
    { label: 'Diş Adımı (Pitch)', value: thread.pitchMm.toFixed(2), unit: 'mm', sublabel: '1 Tam Turda İlerleme' },
    {
      label: 'Diş Profil Derinliği (h3)',
      value: thread.depthMm.toFixed(3),
      unit: 'mm',
      sublabel: `${seriesOption(series).depthFactor} × Adım`,
    },
    {
      label: 'Senkron İlerleme (F)',
      value: String(feed),
      unit: 'mm/dak',
      color: 'var(--accent-green)',
      sublabel: `N=${shortestDecimal(speedRpm)} dev/dak için`,
    },
  ];
}
