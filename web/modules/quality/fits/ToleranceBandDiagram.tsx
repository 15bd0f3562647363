import type { FitResult } from '../../../engine';
import { toleranceBand, zeroLineY } from './toleranceBand';

const bandLabel = { fill: '#ffffff', fontSize: 10, fontWeight: 700, textAnchor: 'middle' as const };

/** Hole and shaft bands against the zero line, 0.4 px per µm. */
export function ToleranceBandDiagram({ result }: { result: FitResult }) {
  const hole = toleranceBand(result.holeEs, result.holeTol);
  const shaft = toleranceBand(result.shaftEs, result.shaftTol);
  return (
    <svg width="100%" height={96} overflow="visible" role="img" aria-label="Görsel tolerans bandı">
      <line
        x1={50}
        x2="95%"
        y1={zeroLineY}
        y2={zeroLineY}
        stroke="var(--text-secondary)"
        strokeDasharray="4 4"
        strokeWidth={1.5}
      />
      <text x={10} y={52} fill="var(--text-secondary)" fontSize={10} fontWeight={700}>
        0 Hattı
      </text>
      <rect x="25%" width="18%" y={hole.y} height={hole.height} rx={4} fill="var(--accent-cyan)" opacity={0.75} />
      <text x="34%" y={45} {...bandLabel}>
        Delik ({result.holeClass})
      </text>
      <rect x="55%" width="18%" y={shaft.y} height={shaft.height} rx={4} fill="var(--accent)" opacity={0.75} />
      <text x="64%" y={45} {...bandLabel}>
        Mil ({result.shaftClass})
      </text>
    </svg>
  );
}
