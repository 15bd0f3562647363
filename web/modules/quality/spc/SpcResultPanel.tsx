import { forwardRef, useState } from 'react';
import type { Press } from '../../../shell/ui/useOneAtATime';
import { ChartModeSwitch } from './ChartModeSwitch';
import { CapabilityKpiRow } from './CapabilityKpiRow';
import { SpcChartPanel, type ChartMode } from './chart/SpcChartPanel';
import { DiagnosisPanel } from './DiagnosisPanel';
import { SpcResultActions } from './SpcResultActions';
import type { SpcResults } from './spcAnalysis';

interface Props {
  partName: string;
  results: SpcResults | null;
  onSave: (press: Press) => void;
  /** A save is under way: "Arşive Kaydet" waits for it. */
  saving: boolean;
  onPng: () => void;
  onPdf: () => void;
}

const titles: Record<ChartMode, [string, string]> = {
  distribution: ['Proses Yeterlilik Dağılımı', 'Normal Gauss Dağılımı, Histogram ve Spesifikasyon Sınırları'],
  trend: [
    'X̄-R Kontrol Kartı & Aşınma Trendi',
    'Western Electric kuralları, kontrol limitleri (±3σ) ve doğrusal takım aşınma eğimi',
  ],
};

/** The right panel: title, mode switch and actions, chart, KPI cards and diagnosis; the ref is the chart box. */
export const SpcResultPanel = forwardRef<HTMLDivElement, Props>(function SpcResultPanel(
  { partName, results, onSave, saving, onPng, onPdf },
  chartRef,
) {
  const [mode, setMode] = useState<ChartMode>('distribution');
  const [title, subtitle] = titles[mode];
  const capability = results?.capability ?? null;
  const heading = `${partName} — ${title}`;
  return (
    // A low window stacks the cards in more rows than fit under the chart: the panel scrolls then.
    <section className="flex-1 min-w-0 flex flex-col overflow-y-auto bg-bg-card rounded-2xl border border-border-card p-4 shadow-hairline">
      <header className="flex flex-wrap items-center justify-between gap-2 mb-3">
        <div className="min-w-0">
          {/* A part name restored from a backup may be of any length: one line, the whole on hover. */}
          <h2 className="text-sm font-bold text-text-primary tracking-wide truncate" title={heading}>
            {heading}
          </h2>
          <p className="text-xs text-text-secondary">{subtitle}</p>
        </div>
        {capability && (
          <div className="flex flex-wrap items-center gap-2">
            <ChartModeSwitch mode={mode} onChange={setMode} />
            <SpcResultActions capability={capability} onSave={onSave} saving={saving} onPng={onPng} onPdf={onPdf} />
          </div>
        )}
      </header>
      <SpcChartPanel
        ref={chartRef}
        mode={mode}
        capability={capability}
        histogram={results?.histogram ?? []}
        controlChart={results?.controlChart ?? null}
      />
      {capability && (
        <>
          <CapabilityKpiRow capability={capability} />
          <DiagnosisPanel note={capability.diagnosisNote} />
        </>
      )}
    </section>
  );
});
