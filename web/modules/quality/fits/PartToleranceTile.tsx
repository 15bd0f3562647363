import { limitText, toleranceText } from './fitTexts';

interface Props {
  heading: string;
  color: string;
  toleranceMm: number;
  rows: [label: string, value: string][];
  limits: [label: string, sizeMm: number][];
}

/** The limits of one part: tolerance, the two deviations and the two limits of size. */
export function PartToleranceTile({ heading, color, toleranceMm, rows, limits }: Props) {
  return (
    <div className="bg-bg-entry border border-border-card rounded-2xl p-4 text-xs">
      {/* Labels may wrap; a figure keeps its unit on its line. */}
      <div className="flex items-center justify-between gap-2 mb-2">
        <h3 className="font-bold" style={{ color }}>
          {heading.toLocaleUpperCase('tr-TR')}
        </h3>
        <span className="font-mono font-bold text-text-primary whitespace-nowrap">{toleranceText(toleranceMm)}</span>
      </div>
      {rows.map(([label, value]) => (
        <div key={label} className="flex justify-between gap-2 py-0.5">
          <span className="text-text-secondary">{label}</span>
          <span className="font-mono text-text-primary whitespace-nowrap">{value}</span>
        </div>
      ))}
      <div className="my-2 border-t border-border-card" />
      {limits.map(([label, sizeMm]) => (
        <div key={label} className="flex justify-between gap-2 py-0.5">
          <span className="text-text-secondary">{label}</span>
          <span className="font-mono font-bold whitespace-nowrap" style={{ color }}>
            {limitText(sizeMm)}
          </span>
        </div>
      ))}
    </div>
  );
}
