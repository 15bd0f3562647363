import { memo } from 'react';
import type { PlotScale } from './plotScale';

/** The machine's stroke range, the two axes through the work zero and its label. */
export const StrokeFrame = memo(function StrokeFrame({ scale }: { scale: PlotScale }) {
  const { px, py, xMin, xMax, yMin, yMax } = scale;
  return (
    <g>
      <rect
        x={px(xMin)}
        y={py(yMax)}
        width={px(xMax) - px(xMin)}
        height={py(yMin) - py(yMax)}
        fill="none"
        stroke="var(--border-card)"
        strokeDasharray="4 4"
        strokeWidth={1.5}
      />
      <line x1={px(0)} y1={py(yMin)} x2={px(0)} y2={py(yMax)} stroke="var(--border-card)" strokeWidth={0.8} strokeOpacity={0.6} />
      <line x1={px(xMin)} y1={py(0)} x2={px(xMax)} y2={py(0)} stroke="var(--border-card)" strokeWidth={0.8} strokeOpacity={0.6} />
      <text x={px(0) + 4} y={py(0) - 4} fill="var(--text-secondary)" fontSize={9} fontFamily="monospace">
        WCS (0,0)
      </text>
    </g>
  );
});
