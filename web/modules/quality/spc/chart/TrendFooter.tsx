import type { ControlChartResult } from '../../../../engine';
import { AlertCircleIcon, CheckIcon, ShieldIcon } from '../../../../shell/icons';
import { isWearSlope, slopeText } from './trendFooterTexts';

/** Wear slope with the forecast badge, and the first run-rule finding or the no-anomaly line. */
export function TrendFooter({ chart }: { chart: ControlChartResult }) {
  const wear = isWearSlope(chart.slope);
  const firstViolation = chart.westernElectricViolations[0];
  return (
    // shrink-0: the chart above gives up height first.
    <div className="shrink-0 mt-2 pt-2 border-t border-border-card text-xs flex flex-wrap items-center justify-between gap-x-3 gap-y-1">
      {/* A narrow box wraps the badge under the slope as a whole rather than breaking its words. */}
      <div className="flex flex-wrap items-center gap-x-2 gap-y-1">
        <span className="w-6 h-6 rounded-md bg-bg-card border border-border-card flex items-center justify-center">
          {chart.trendDirection === 'stable' ? (
            <ShieldIcon className="w-3.5 h-3.5 text-accent-green" />
          ) : (
            <AlertCircleIcon className="w-3.5 h-3.5 text-accent-yellow" />
          )}
        </span>
        <span>
          <span className="font-semibold text-text-primary">Doğrusal Aşınma Eğimi:</span>{' '}
          <span className={`font-mono ${wear ? 'font-bold text-accent-yellow' : 'text-accent-green'}`}>
            {slopeText(chart.slope)}
          </span>
        </span>
        {chart.partsRemainingToOot !== null && (
          <span className="ml-2 px-2 py-0.5 rounded-md font-semibold text-accent-yellow whitespace-nowrap">
            Tolerans Dışına Kalan: ~{chart.partsRemainingToOot} Parça
          </span>
        )}
      </div>
      <div className="text-[11px] text-right">
        {firstViolation ? (
          <span className="inline-flex items-center gap-1 font-medium text-accent-red">
            <AlertCircleIcon className="w-3.5 h-3.5" />
            {firstViolation}
          </span>
        ) : (
          <span className="inline-flex items-center gap-1 text-accent-green">
            <CheckIcon className="w-3.5 h-3.5" />
            Western Electric anomalisi saptanmadı (Süreç kararlı)
          </span>
        )}
      </div>
    </div>
  );
}
