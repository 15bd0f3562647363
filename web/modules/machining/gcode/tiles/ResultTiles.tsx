import type { GcodeAnalysis } from '../../../../engine';
import { KpiCard } from '../../../../shell/ui/KpiCard';
import { formatMinSec, metresText, minutesText } from '../gcodeFormat';

export function ResultTiles({ analysis }: { analysis: GcodeAnalysis }) {
  const tools = analysis.toolsUsed.length > 0 ? analysis.toolsUsed.join(', ') : 'T01';
  return (
    <div className="grid grid-cols-4 gap-3">
      <KpiCard
        label="Kesme Mesafesi"
        value={metresText(analysis.cutDistanceMm)}
        unit="metre"
        color="var(--accent-cyan)"
      />
      <KpiCard
        label="Boşta Hızlı İlerleme"
        value={metresText(analysis.rapidDistanceMm)}
        unit="metre"
        color="var(--accent-yellow)"
      />
      <KpiCard
        label="Tahmini İşleme Süresi"
        value={formatMinSec(analysis.estimatedTimeSeconds)}
        unit="dk:sn"
        color="var(--accent-green)"
        sublabel={`${minutesText(analysis.estimatedTimeSeconds)} dakika`}
      />
      <KpiCard label="Kullanılan Takımlar" value={tools} sublabel={`${analysis.totalLines} NC Bloğu`} />
    </div>
  );
}
