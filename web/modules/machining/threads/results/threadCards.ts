import { shortestDecimal } from '../../../../shell/forms';
import type { KpiCardProps } from '../../../../shell/ui/KpiCard';
import { seriesOption, type ThreadSeries, type ThreadSpec } from '../selectedThread';
import type { Tapping } from '../tapping';

/** The three figures of the thread itself. */
export function threadCards(series: ThreadSeries, thread: ThreadSpec): KpiCardProps[] {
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
  ];
}

/** The figure of the tapping speed, which names the speed it belongs to. */
export function feedCard(tapping: Tapping): KpiCardProps {
  return {
    label: 'Senkron İlerleme (F)',
    value: String(tapping.feed),
    unit: 'mm/dak',
    color: 'var(--accent-green)',
    sublabel: `N=${shortestDecimal(tapping.speedRpm)} dev/dak için`,
  };
}
