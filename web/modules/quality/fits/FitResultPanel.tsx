import type { FitResult } from '../../../engine';
import { TileGrid } from '../../../shell/ui/TileGrid';
import { ClearanceTiles } from './ClearanceTiles';
import { deviationText, fitTypeColor, umText } from './fitTexts';
import { PartToleranceTile } from './PartToleranceTile';
import { ToleranceBandDiagram } from './ToleranceBandDiagram';

export function FitResultPanel({ result }: { result: FitResult | null }) {
  if (!result) {
    return (
      <section className="flex-1 flex items-center justify-center bg-bg-card border border-border-card rounded-2xl p-5 text-xs text-text-secondary">
        Lütfen geçerli nominal çap giriniz.
      </section>
    );
  }
  return (
    <section className="flex-1 min-w-0 overflow-y-auto space-y-4 bg-bg-card border border-border-card rounded-2xl p-5 shadow-hairline">
      <header className="flex items-center justify-between pb-3 border-b border-border-card">
        <div>
          <h2 className="text-base font-bold text-text-primary">{result.fitDesignation}</h2>
          <p className="text-xs text-text-secondary">Tolerans Limitleri ve Geçme Karakteristiği</p>
        </div>
        <span
          className="rounded-full px-3 py-1 text-xs font-bold border border-border-card"
          style={{ color: fitTypeColor[result.fitType] }}
        >
          {result.fitTypeName}
        </span>
      </header>
      {/* A limit row holds a label and a figure such as "30.0210 mm" side by side. */}
      <TileGrid columns={2} minTileRem={14} className="gap-4">
        <PartToleranceTile
          heading={`Delik Toleransı (${result.holeClass})`}
          color="var(--accent-cyan)"
          toleranceMm={result.holeTol}
          rows={[
            ['Üst Sapma (ES):', `+${(result.holeEs * 1000).toFixed(1)} µm`],
            ['Alt Sapma (EI):', umText(result.holeEi)],
          ]}
          limits={[
            ['Maksimum Delik Çapı:', result.holeMax],
            ['Minimum Delik Çapı:', result.holeMin],
          ]}
        />
        <PartToleranceTile
          heading={`Mil Toleransı (${result.shaftClass})`}
          color="var(--accent)"
          toleranceMm={result.shaftTol}
          rows={[
            ['Üst Sapma (es):', deviationText(result.shaftEs)],
            ['Alt Sapma (ei):', deviationText(result.shaftEi)],
          ]}
          limits={[
            ['Maksimum Mil Çapı:', result.shaftMax],
            ['Minimum Mil Çapı:', result.shaftMin],
          ]}
        />
      </TileGrid>
      <ClearanceTiles maxClearance={result.maxClearance} minClearance={result.minClearance} />
      <div className="bg-bg-entry border border-border-card rounded-2xl p-4">
        <h3 className="text-xs font-bold text-text-secondary mb-2">
          {'Görsel Tolerans Bandı Karşılaştırması'.toLocaleUpperCase('tr-TR')}
        </h3>
        <ToleranceBandDiagram result={result} />
      </div>
    </section>
  );
}
