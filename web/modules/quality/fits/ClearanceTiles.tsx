import { clearanceMmText, umText } from './fitTexts';

function ClearanceTile({ title, clearanceMm }: { title: string; clearanceMm: number }) {
  return (
    <div className="bg-bg-entry border border-border-card rounded-2xl p-3.5">
      <h3 className="text-[11px] font-semibold text-text-secondary">{title.toLocaleUpperCase('tr-TR')}</h3>
      {/* A narrow tile moves the millimetre figure below the µm one, each whole. */}
      <div className="text-lg font-bold text-text-primary">
        <span className="whitespace-nowrap">{umText(clearanceMm)}</span>{' '}
        <span className="text-xs font-normal text-text-secondary whitespace-nowrap">
          {clearanceMmText(clearanceMm)}
        </span>
      </div>
    </div>
  );
}

export function ClearanceTiles({ maxClearance, minClearance }: { maxClearance: number; minClearance: number }) {
  return (
    <div className="grid grid-cols-2 gap-4">
      <ClearanceTile title="Maksimum Boşluk / Sıkılık" clearanceMm={maxClearance} />
      <ClearanceTile title="Minimum Boşluk / Sıkılık" clearanceMm={minClearance} />
    </div>
  );
}
