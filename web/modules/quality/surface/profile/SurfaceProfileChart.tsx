import { memo, useMemo, useRef, useState, type MouseEvent } from 'react';
import type { SurfaceProfilePoint } from '../../../../engine';
import { evenTicks } from '../../spc/chart/evenTicks';
import { heightTicks, labelTicks, linearScale, monotoneArea, monotoneLine } from './chartGeometry';
import { ProfileTooltip } from './ProfileTooltip';
import { ReferenceLines } from './ReferenceLines';
import { useElementSize } from './useElementSize';

interface Props {
  profile: SurfaceProfilePoint[];
  /** µm, unrounded; null without a result. */
  raUm: number | null;
  rthUm: number | null;
}

const margin = { top: 10, right: 20, bottom: 15, left: 10 };
/** Room for the axis labels, px. */
const yLabelWidth = 48;
const xLabelHeight = 18;
const axisText = { fill: 'var(--text-secondary)', fontSize: 10 };

/**
 * The scallop profile as a smoothed area with the Ra and Rth lines, drawn as one SVG of a few
 * dozen elements: WebKitGTK repaints SVG slowly, and a general chart component's own work per
 * drawing took several frames for every feed typed.
 */
export const SurfaceProfileChart = memo(function SurfaceProfileChart({ profile, raUm, rthUm }: Props) {
  const boxRef = useRef<HTMLDivElement>(null);
  const { width, height } = useElementSize(boxRef);
  const [hovered, setHovered] = useState<number | null>(null);
  const plot = {
    left: margin.left + yLabelWidth,
    top: margin.top,
    right: width - margin.right,
    bottom: height - margin.bottom - xLabelHeight,
  };

  const drawing = useMemo(() => {
    if (profile.length < 2 || plot.right <= plot.left || plot.bottom <= plot.top) return null;
    const xMin = profile[0].x;
    const xMax = profile[profile.length - 1].x;
    const yValues = heightTicks(Math.max(...profile.map((point) => point.y), rthUm ?? 0));
    const yMax = yValues[yValues.length - 1];
    const x = linearScale(xMin, xMax, plot.left, plot.right);
    const y = linearScale(0, yMax, plot.bottom, plot.top);
    const pixels = profile.map((point) => [x(point.x), y(point.y)] as const);
    return {
      x,
      y,
      // Labels keep the decimals of the defaults (2 in mm, 1 in µm) and add what a finer step needs.
      xTicks: labelTicks(evenTicks(xMin, xMax), 2, 'mm'),
      yTicks: labelTicks(yValues, 1, 'µm'),
      line: monotoneLine(pixels),
      area: monotoneArea(pixels, plot.bottom),
    };
  }, [profile, rthUm, plot.left, plot.right, plot.top, plot.bottom]);

  const hover = (event: MouseEvent<SVGSVGElement>) => {
    if (!drawing) return;
    const px = event.clientX - event.currentTarget.getBoundingClientRect().left;
    const share = (px - plot.left) / (plot.right - plot.left);
    setHovered(share < 0 || share > 1 ? null : Math.round(share * (profile.length - 1)));
  };
  const hoveredPoint = hovered === null ? null : profile[hovered];

  return (
    <div ref={boxRef} className="relative h-full w-full">
      {drawing && (
        <svg
          width={width}
          height={height}
          onMouseMove={hover}
          onMouseLeave={() => setHovered(null)}
          aria-label="Yüzey profili"
        >
          <defs>
            <linearGradient id="surfaceGradient" x1="0" y1="0" x2="0" y2="1">
              <stop offset="5%" stopColor="var(--accent)" stopOpacity={0.4} />
              <stop offset="95%" stopColor="var(--accent)" stopOpacity={0} />
            </linearGradient>
          </defs>
          <g stroke="var(--border-card)" strokeOpacity={0.5} strokeDasharray="3 3">
            {drawing.xTicks.map(({ value }) => (
              <line key={`x${value}`} x1={drawing.x(value)} x2={drawing.x(value)} y1={plot.top} y2={plot.bottom} />
            ))}
            {drawing.yTicks.map(({ value }) => (
              <line key={`y${value}`} x1={plot.left} x2={plot.right} y1={drawing.y(value)} y2={drawing.y(value)} />
            ))}
          </g>
          <g stroke="var(--text-secondary)">
            <line x1={plot.left} x2={plot.right} y1={plot.bottom} y2={plot.bottom} />
            <line x1={plot.left} x2={plot.left} y1={plot.top} y2={plot.bottom} />
          </g>
          <g {...axisText} textAnchor="middle">
            {drawing.xTicks.map(({ value, label }) => (
              <text key={value} x={drawing.x(value)} y={plot.bottom + 14}>
                {label}
              </text>
            ))}
          </g>
          <g {...axisText} textAnchor="end">
            {drawing.yTicks.map(({ value, label }) => (
              <text key={value} x={plot.left - 6} y={drawing.y(value) + 3}>
                {label}
              </text>
            ))}
          </g>
          <path d={drawing.area} fill="url(#surfaceGradient)" stroke="none" />
          <path className="profile-curve" d={drawing.line} fill="none" stroke="var(--accent)" strokeWidth={2} />
          {raUm !== null && rthUm !== null && (
            <ReferenceLines raUm={raUm} rthUm={rthUm} y={drawing.y} left={plot.left} right={plot.right} />
          )}
          {hoveredPoint && (
            <g pointerEvents="none">
              <line
                x1={drawing.x(hoveredPoint.x)}
                x2={drawing.x(hoveredPoint.x)}
                y1={plot.top}
                y2={plot.bottom}
                stroke="var(--text-secondary)"
              />
              <circle cx={drawing.x(hoveredPoint.x)} cy={drawing.y(hoveredPoint.y)} r={4} fill="var(--accent)" />
            </g>
          )}
        </svg>
      )}
      {drawing && hoveredPoint && (
        <ProfileTooltip
          point={hoveredPoint}
          left={Math.min(drawing.x(hoveredPoint.x) + 12, width - 130)}
          top={plot.top + 8}
        />
      )}
    </div>
  );
});
