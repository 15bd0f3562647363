// The six result cards of a cutting result, formatted for display.
import { shortestDecimal } from '../../../../shell/forms';
import type { KpiCardProps } from '../../../../shell/ui/KpiCard';
import type { CuttingOutcome } from '../form/cuttingCalculation';
import { machineLoadBand } from '../load/machineLoadBand';

/** Whole-number figures round halves upward. */
const whole = (value: number) => String(Math.round(value));
export const efficiencyPercent = (efficiency: number) => (efficiency * 100).toFixed(0);

export function cuttingCards({ result, efficiency }: CuttingOutcome): KpiCardProps[] {
  const per = result.operation === 'Frezeleme' ? 'diş' : 'dev';
  return [
    {
      label: 'Fener Mili Devri (N)',
      value: whole(result.rpm),
      unit: 'dev/dak',
      sublabel: `Vc: ${shortestDecimal(result.cuttingSpeed)} m/dak`,
    },
    {
      label: 'Tabla İlerleme Hızı (Vf)',
      value: whole(result.feedRate),
      unit: 'mm/dak',
      sublabel: `${shortestDecimal(result.feedPerToothOrRev)} mm/${per}`,
    },
    { label: 'Talaş Debisi (MRR)', value: result.mrr.toFixed(1), unit: 'cm³/dak', sublabel: 'Birim Zamanda Hacim' },
    {
      label: 'Net Kesme Gücü (Pc)',
      value: result.powerKw.toFixed(2),
      unit: 'kW',
      color: machineLoadBand(result.powerKw).color,
      sublabel: `Verim η=${efficiencyPercent(efficiency)}%`,
    },
    { label: 'Fener Mili Torku (Mc)', value: result.torqueNm.toFixed(1), unit: 'Nm', sublabel: 'İğ Tork Yükü' },
    {
      label: 'Teğetsel Kesme Kuvveti (Fc)',
      value: whole(result.cuttingForceFc),
      unit: 'N',
      sublabel: `kc = ${result.kc.toFixed(0)} N/mm²`,
    },
  ];
}
