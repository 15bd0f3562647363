import { forwardRef, useRef, useState } from 'react';
import { CapabilityKpiRow } from './CapabilityKpiRow';
import { SpcChartPanel, type ChartMode } from './chart/SpcChartPanel';
import { DiagnosisPanel } from './DiagnosisPanel';
import type { SpcActionHandlers } from './SpcResultActions';
import { SpcResultHeader } from './SpcResultHeader';
import type { SpcResults } from './spcAnalysis';
import { useCompactWhenShort } from './useCompactWhenShort';

interface Props extends SpcActionHandlers {
  partName: string;
  results: SpcResults | null;
}

const titles: Record<ChartMode, [string, string]> = {
  distribution: ['Proses Yeterlilik Dağılımı', 'Normal Gauss Dağılımı, Histogram ve Spesifikasyon Sınırları'],
  trend: [
    'X̄-R Kontrol Kartı & Aşınma Trendi',
    'Western Electric kuralları, kontrol limitleri (±3σ) ve doğrusal takım aşınma eğimi',
  ],
};

/**
 * The right panel: title, mode switch and actions, chart, KPI cards and diagnosis; the ref is the
 * chart box. A panel too short for all of it with the chart at its smallest turns compact: a
 * header of two rows and dense cards, three to a row.
 */
export const SpcResultPanel = forwardRef<HTMLDivElement, Props>(function SpcResultPanel(
  { partName, results, ...actions },
  chartRef,
) {
  const [mode, setMode] = useState<ChartMode>('distribution');
  const [title, subtitle] = titles[mode];
  const capability = results?.capability ?? null;
  const panel = useRef<HTMLElement>(null);
  const compact = useCompactWhenShort(panel, capability !== null);
  return (
    // Where even the compact layout needs more height, the panel scrolls.
    <section
      ref={panel}
      className="flex-1 min-w-0 flex flex-col overflow-y-auto bg-bg-card rounded-2xl border border-border-card p-4 shadow-hairline"
    >
      <SpcResultHeader
        heading={`${partName} — ${title}`}
        subtitle={subtitle}
        capability={capability}
        mode={mode}
        onMode={setMode}
        compact={compact}
        {...actions}
      />
      <SpcChartPanel
        ref={chartRef}
        mode={mode}
        capability={capability}
        histogram={results?.histogram ?? []}
        controlChart={results?.controlChart ?? null}
      />
      {capability && (
        <>
          <CapabilityKpiRow capability={capability} dense={compact} />
          <DiagnosisPanel note={capability.diagnosisNote} />
        </>
      )}
    </section>
  );
});
