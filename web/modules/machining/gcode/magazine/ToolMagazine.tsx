import type { ToolStat } from '../../../../engine';
import { LayersIcon } from '../../../../shell/icons';
import { TileGrid } from '../../../../shell/ui/TileGrid';
import { fixed, formatMinSec, metresText } from '../gcodeFormat';
import { magazineBarPieces, toolSharePercent } from './toolShares';

interface Props {
  toolStats: readonly ToolStat[];
  cycleSeconds: number;
  /** The current segment's tool; null without a current segment. */
  activeTool: string | null;
}

/** Each tool's share of the cycle time as a bar and as one card per tool. */
export function ToolMagazine({ toolStats, cycleSeconds, activeTool }: Props) {
  return (
    <section aria-label="CNC Takım Magazini">
      <div className="flex items-center justify-between gap-2 mb-2 text-xs">
        <span className="flex items-center gap-1.5 font-semibold text-text-primary">
          <LayersIcon className="w-3.5 h-3.5 text-accent-cyan" />
          {`CNC Takım Magazini & Süre Dağılımı (${toolStats.length} Takım)`}
        </span>
        <span className="shrink-0 whitespace-nowrap text-text-secondary">
          {activeTool ? `Aktif: ${activeTool}` : 'Tüm Takımlar'}
        </span>
      </div>
      <div
        className="flex h-2.5 rounded-full overflow-hidden shadow-inner mb-3"
        role="img"
        aria-label="Takım süre dağılımı"
      >
        {magazineBarPieces(toolStats, cycleSeconds).map(({ tool, share }) => (
          <div
            key={tool.toolNumber}
            style={{ width: `${share}%`, backgroundColor: tool.color }}
            title={`${tool.toolNumber}: %${fixed(share, 1)} (${formatMinSec(tool.estimatedTimeSeconds)})`}
          />
        ))}
      </div>
      {/* A card holds the tool with its badge beside its time and share. */}
      <TileGrid element="ul" columns={3} minTileRem={11.5} className="gap-2">
        {toolStats.map((tool) => {
          const active = tool.toolNumber === activeTool;
          return (
            <li
              key={tool.toolNumber}
              className={`flex items-center justify-between gap-2 rounded-xl p-2.5 text-xs ${
                active ? 'bg-bg-card border border-accent ring-1 ring-accent shadow-sm' : 'border border-border-card'
              }`}
            >
              <div className="min-w-0">
                <div className="flex items-center gap-1.5">
                  <span className="w-2 h-2 rounded-full shrink-0" style={{ backgroundColor: tool.color }} />
                  <span className="font-mono font-bold text-text-primary">{tool.toolNumber}</span>
                  {active && (
                    <span className="px-1.5 py-0.5 rounded bg-accent text-white text-[9px] font-bold animate-pulse">
                      Çalışıyor
                    </span>
                  )}
                </div>
                <div className="text-[10px] text-text-secondary mt-0.5">
                  {`${tool.segmentCount} blok | Kesme: ${metresText(tool.cutDistanceMm)}m`}
                </div>
              </div>
              <div className="text-right shrink-0">
                <div className="font-mono font-bold text-text-primary">{formatMinSec(tool.estimatedTimeSeconds)}</div>
                <div className="text-[10px] text-text-secondary">
                  {`%${fixed(toolSharePercent(tool.estimatedTimeSeconds, cycleSeconds), 0)} pay`}
                </div>
              </div>
            </li>
          );
        })}
      </TileGrid>
    </section>
  );
}
