import { forwardRef, useMemo } from 'react';
import { TerminalIcon } from '../../../../shell/icons';
import type { LimitPair } from '../stroke/strokeLimits';
import { EmptyPlotOverlay } from './EmptyPlotOverlay';
import { PlotChunk } from './PlotChunk';
import { plotScale, plotViewBox } from './plotScale';
import type { PlotSegments } from './stylePaths';
import { ToolMarker2D } from './ToolMarker2D';
import { StrokeFrame } from './StrokeFrame';

/** Segments per chunk: a playback tick redraws only the chunk that holds the current index. */
const chunkSize = 2048;

interface Props {
  segments: PlotSegments | null;
  palette: readonly string[];
  currentSegmentIdx: number;
  /** [x, y, z] of the tool, mm. */
  currentPos: readonly number[];
  xLimits: LimitPair;
  yLimits: LimitPair;
}

/** Top view of the toolpath in the stroke frame; the element the PNG export captures. */
export const ToolpathPlot2D = forwardRef<HTMLDivElement, Props>(function ToolpathPlot2D(
  { segments, palette, currentSegmentIdx, currentPos, xLimits, yLimits },
  ref,
) {
  const [xMin, xMax] = xLimits;
  const [yMin, yMax] = yLimits;
  const scale = useMemo(() => plotScale([xMin, xMax], [yMin, yMax]), [xMin, xMax, yMin, yMax]);
  const count = segments?.count ?? 0;
  const chunkStarts = useMemo(() => Array.from({ length: Math.ceil(count / chunkSize) }, (_, i) => i * chunkSize), [count]);

  const markerX = scale.px(currentPos[0]);
  const markerY = scale.py(currentPos[1]);
  const markerShown = count > 0 && Number.isFinite(markerX) && Number.isFinite(markerY);

  return (
    <div
      ref={ref}
      data-testid="toolpath-plot-2d"
      className="relative flex-1 my-2.5 rounded-2xl bg-bg-entry border border-border-card flex items-center justify-center overflow-hidden min-h-[200px]"
    >
      <svg
        viewBox={`0 0 ${plotViewBox.width} ${plotViewBox.height}`}
        preserveAspectRatio="xMidYMid meet"
        className="w-full h-full max-h-[310px]"
        role="img"
        aria-label="2D takım yolu"
      >
        <StrokeFrame scale={scale} />
        {segments &&
          chunkStarts.map((start) => {
            const end = Math.min(start + chunkSize, count);
            return (
              <PlotChunk
                key={start}
                segments={segments}
                scale={scale}
                palette={palette}
                start={start}
                end={end}
                doneThrough={Math.min(Math.max(currentSegmentIdx, start - 1), end - 1)}
              />
            );
          })}
        {markerShown && <ToolMarker2D x={markerX} y={markerY} />}
      </svg>
      {count === 0 && (
        <EmptyPlotOverlay icon={<TerminalIcon className="w-5 h-5" />} heading="Henüz Bir G-Kod Programı Yüklenmedi">
          Sol paneldeki <strong>T01 Örnek</strong> veya <strong>Çoklu Takım</strong> butonuna tıklayarak örnek CNC programını
          yükleyebilir veya kendi kodunuzu yapıştırabilirsiniz.
        </EmptyPlotOverlay>
      )}
    </div>
  );
});
