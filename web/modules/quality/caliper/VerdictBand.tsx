import { AlertCircleIcon, CheckIcon } from '../../../shell/icons';
import type { DisplayFigures } from './deskFigures';
import { markerColor } from './displayColors';

function verdictText(figures: DisplayFigures, currentMm: number | null, uslMm: number): string {
  if (figures.state === 'out_of_tolerance') {
    return currentMm !== null && currentMm > uslMm ? 'RET (HURDA) — Üst Limit Aşımı' : 'RET (HURDA) — Alt Limit Aşımı';
  }
  return figures.state === 'near_edge' ? 'ŞARTLI KABUL — Sınır Bölgesi' : 'KABUL (OK) — Tolerans İçi';
}

export function VerdictBand({
  figures,
  currentMm,
  uslMm,
}: {
  figures: DisplayFigures;
  currentMm: number | null;
  uslMm: number;
}) {
  const color = markerColor[figures.state];
  return (
    <div
      role="status"
      className="mt-4 flex items-center justify-between gap-2 px-2 py-4 rounded-xl border text-xs font-bold"
      style={{ color, borderColor: color }}
    >
      <span className="flex items-center gap-2">
        {figures.state === 'in_tolerance' ? <CheckIcon className="w-4 h-4" /> : <AlertCircleIcon className="w-4 h-4" />}
        {verdictText(figures, currentMm, uslMm)}
      </span>
      <span className="font-mono text-[11px]">Tolerans Payı: %{figures.gaugePercent.toFixed(1)}</span>
    </div>
  );
}
