import { useChartWidth, usePlotArea, useXAxisScale, useYAxisScale } from 'recharts';
import { spreadLabels } from './spreadLabels';

export interface ReferenceLabel {
  /** The line's position on the axis, in the axis's unit. */
  value: number;
  text: string;
  color: string;
  fontSize: number;
}

interface Props {
  /**
   * `above`: labels of vertical lines, side by side above the plot; `right`: labels of
   * horizontal lines, one above the other right of the plot.
   */
  place: 'above' | 'right';
  labels: readonly ReferenceLabel[];
}

// DejaVu Sans, the widest of the fonts the page falls back to, averages under 0.65 em a letter.
const estimatedWidth = ({ text, fontSize }: ReferenceLabel) => text.length * fontSize * 0.65;
const gapPx = { above: 6, right: 2 };
// Above the plot the baseline sits 1 px over its top, keeping the letters inside the 10 px margin.
const aboveOffsetPx = 1;
const rightOffsetPx = 5;

/**
 * The labels of a chart's reference lines, set apart where their lines lie on or near each other.
 * A line outside the plotted range is not drawn, and neither is its label.
 */
export function ReferenceLabels({ place, labels }: Props) {
  const plot = usePlotArea();
  const width = useChartWidth();
  const xScale = useXAxisScale();
  const yScale = useYAxisScale();
  const scale = place === 'above' ? xScale : yScale;
  if (!plot || !scale || width === undefined) return null;
  const [from, to] = place === 'above' ? [plot.x, plot.x + plot.width] : [plot.y, plot.y + plot.height];
  const shown = labels.flatMap((label) => {
    const at = scale(label.value);
    return at !== undefined && at >= from - 0.5 && at <= to + 0.5 ? [{ label, at }] : [];
  });
  const spans = shown.map(({ label, at }) => ({
    at,
    size: place === 'above' ? estimatedWidth(label) : label.fontSize + 2,
  }));
  // Above the plot the labels may reach over the side margins, right of it over the top margin;
  // below the plot are the axis's labels.
  const centres = spreadLabels(spans, gapPx[place], 0, place === 'above' ? width : to);
  return (
    <g>
      {shown.map(({ label }, i) =>
        place === 'above' ? (
          <text
            key={label.text}
            x={centres[i]}
            y={plot.y - aboveOffsetPx}
            textAnchor="middle"
            fill={label.color}
            fontSize={label.fontSize}
          >
            {label.text}
          </text>
        ) : (
          <text
            key={label.text}
            x={plot.x + plot.width + rightOffsetPx}
            y={centres[i]}
            // Centred on the line, as the chart library centres its own labels.
            dy="0.355em"
            fill={label.color}
            fontSize={label.fontSize}
          >
            {label.text}
          </text>
        ),
      )}
    </g>
  );
}
