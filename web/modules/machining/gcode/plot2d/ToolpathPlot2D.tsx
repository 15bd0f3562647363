import { forwardRef, useEffect, useImperativeHandle, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { setCanvasCapturePainter } from '../../../../documents';
import { TerminalIcon } from '../../../../shell/icons';
import type { LimitPair } from '../stroke/strokeLimits';
import { EmptyPlotOverlay } from './EmptyPlotOverlay';
import { PlotCanvas } from './PlotCanvas';
import { usePlotColours } from './plotColours';
import { plotLayout, visibleRect, type PlotLayout } from './plotLayout';
import { plotScale } from './plotScale';
import type { PlotToolpath } from './plotToolpath';
import { ToolMarker2D } from './ToolMarker2D';

/** View-box units a stroke may reach beyond the canvas edge and still be seen (width, dash). */
const strokeReach = 8;
/** CSS px the marker may lie beyond the canvas edge and still show part of its halo. */
const markerReachPx = 20;

interface Props {
  toolpath: PlotToolpath | null;
  palette: readonly string[];
  currentSegmentIdx: number;
  /** [x, y, z] of the tool, mm. */
  currentPos: readonly number[];
  xLimits: LimitPair;
  yLimits: LimitPair;
  /** Why the analysed program has no segment to draw; null before a program or with segments. */
  noMovesReason: string | null;
}

const layoutOf = (box: HTMLElement) => plotLayout(box.clientWidth, box.clientHeight);
const sameLayout = (a: PlotLayout, b: PlotLayout) => a.width === b.width && a.height === b.height;

/** Top view of the toolpath in the stroke frame, on a canvas; the box is what the PNG export captures. */
export const ToolpathPlot2D = forwardRef<HTMLDivElement, Props>(function ToolpathPlot2D(
  { toolpath, palette, currentSegmentIdx, currentPos, xLimits, yLimits, noMovesReason },
  ref,
) {
  const boxRef = useRef<HTMLDivElement>(null);
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const plotRef = useRef<PlotCanvas | null>(null);
  useImperativeHandle(ref, () => boxRef.current!, []);
  const [layout, setLayout] = useState<PlotLayout>(() => plotLayout(0, 0));
  const colours = usePlotColours(boxRef);

  const [xMin, xMax] = xLimits;
  const [yMin, yMax] = yLimits;
  const scale = useMemo(() => plotScale([xMin, xMax], [yMin, yMax]), [xMin, xMax, yMin, yMax]);

  useLayoutEffect(() => {
    const box = boxRef.current!;
    const canvas = canvasRef.current!;
    const plot = new PlotCanvas(canvas);
    plotRef.current = plot;
    const resize = () =>
      setLayout((old) => {
        const next = layoutOf(box);
        return sameLayout(old, next) ? old : next;
      });
    resize();
    const observer = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(resize);
    observer?.observe(box);
    const forgetPainter = setCanvasCapturePainter(canvas, (target, pixelsPerPx) => plot.paintInto(target, pixelsPerPx));
    return () => {
      observer?.disconnect();
      forgetPainter();
      plot.dispose();
      plotRef.current = null;
    };
  }, []);

  useLayoutEffect(() => plotRef.current?.setLayout(layout), [layout]);
  useLayoutEffect(() => {
    // The commit that brings a new analysis also brings the result tiles, which can shrink this
    // box: painting at the size of before would be followed by a second full paint at once.
    const current = layoutOf(boxRef.current!);
    if (!sameLayout(current, layout)) {
      setLayout(current);
      return;
    }
    if (colours)
      plotRef.current?.setPicture({ toolpath, scale, palette, colours, clip: visibleRect(layout, strokeReach) });
  }, [toolpath, scale, palette, colours, layout]);
  useEffect(() => plotRef.current?.setProgress(currentSegmentIdx), [currentSegmentIdx, toolpath]);

  const count = toolpath?.count ?? 0;
  const markerX = layout.offsetX + layout.unit * scale.px(currentPos[0]);
  const markerY = layout.offsetY + layout.unit * scale.py(currentPos[1]);
  // Off the canvas (or beyond the float range) the marker is not drawn: there is nowhere to put it.
  const onCanvas = (value: number, size: number) => value >= -markerReachPx && value <= size + markerReachPx;
  const markerShown = count > 0 && onCanvas(markerX, layout.width) && onCanvas(markerY, layout.height);

  return (
    <div
      ref={boxRef}
      data-testid="toolpath-plot-2d"
      className="relative flex-1 my-2.5 rounded-2xl bg-bg-entry border border-border-card flex items-center justify-center overflow-hidden min-h-[200px]"
    >
      <div className="relative shrink-0" style={{ width: layout.width, height: layout.height }}>
        <canvas
          ref={canvasRef}
          role="img"
          aria-label="2D takım yolu"
          className="absolute inset-0"
          style={{ width: layout.width, height: layout.height }}
        />
        {markerShown && <ToolMarker2D x={markerX} y={markerY} unit={layout.unit} />}
      </div>
      {count === 0 && (
        <EmptyPlotOverlay
          icon={<TerminalIcon className="w-5 h-5" />}
          heading="Henüz Bir G-Kod Programı Yüklenmedi"
          noMovesReason={noMovesReason}
        >
          Sol paneldeki <strong>T01 Örnek</strong> veya <strong>Çoklu Takım</strong> butonuna tıklayarak örnek CNC
          programını yükleyebilir veya kendi kodunuzu yapıştırabilirsiniz.
        </EmptyPlotOverlay>
      )}
    </div>
  );
});
