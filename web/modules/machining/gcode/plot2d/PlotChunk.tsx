import { memo, useMemo } from 'react';
import type { PlotScale } from './plotScale';
import { stylePaths, type PlotSegments, type StyleKey } from './stylePaths';

interface Props {
  segments: PlotSegments;
  scale: PlotScale;
  palette: readonly string[];
  start: number;
  end: number;
  /** The current index clamped to [start − 1, end − 1]: chunks away from it keep their props and skip drawing. */
  doneThrough: number;
}

interface StrokeStyle {
  stroke: string;
  strokeWidth: number;
  strokeDasharray?: string;
  strokeOpacity?: number;
}

function strokeOf(key: StyleKey, palette: readonly string[]): StrokeStyle {
  switch (key) {
    case 'rapidDone':
      return { stroke: 'var(--accent-yellow)', strokeWidth: 1.5, strokeDasharray: '3 3' };
    case 'rapidPending':
      return { stroke: 'var(--accent-yellow)', strokeWidth: 1, strokeDasharray: '3 3', strokeOpacity: 0.25 };
    case 'cutPending':
      return { stroke: 'var(--accent)', strokeWidth: 1, strokeOpacity: 0.25 };
    default:
      return { stroke: palette[Number(key.slice('cutDone:'.length))], strokeWidth: 2.5 };
  }
}

// Pending lines first, so the done path lies on top of them.
const drawOrder = (key: StyleKey) => (key.endsWith('Pending') ? 0 : 1);

/** One run of segments as a few path elements; stroke-opacity, not opacity, keeps large plots cheap to paint. */
export const PlotChunk = memo(function PlotChunk({ segments, scale, palette, start, end, doneThrough }: Props) {
  const paths = useMemo(
    () => stylePaths(segments, scale, start, end, doneThrough, palette.length),
    [segments, scale, start, end, doneThrough, palette.length],
  );
  const keys = [...paths.keys()].sort((a, b) => drawOrder(a) - drawOrder(b));
  return (
    <g>
      {keys.map((key) => (
        <path key={key} d={paths.get(key)} fill="none" {...strokeOf(key, palette)} />
      ))}
    </g>
  );
});
