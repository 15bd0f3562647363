import type { GcodeAnalysis } from '../../../../engine';
import { KpiCard } from '../../../../shell/ui/KpiCard';
import { TileGrid } from '../../../../shell/ui/TileGrid';
import { formatMinSec, metresText, minutesText } from '../gcodeFormat';

export function ResultTiles({ analysis }: { analysis: GcodeAnalysis }) {
  const tools = analysis.toolsUsed.length > 0 ? analysis.toolsUsed.join(', ') : 'T01';
  return (
    <TileGrid columns={4} className="gap-3">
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
    </TileGrid>
  );
}
