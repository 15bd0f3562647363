import { forwardRef } from 'react';
import { toolPalette, type ToolpathArrays } from '../../../engine';
import { BoxIcon } from '../../../shell/icons';
import type { PlotMode } from './header/PlotModeSwitch';
import type { StrokeLimits } from './stroke/strokeLimits';
import { EmptyPlotOverlay } from './plot2d/EmptyPlotOverlay';
import { ToolpathPlot2D } from './plot2d/ToolpathPlot2D';
import { ToolpathViewer3D } from './viewer3d/ToolpathViewer3D';

interface Props {
  mode: PlotMode;
  toolpath: ToolpathArrays | null;
  currentSegmentIdx: number;
  currentPos: readonly number[];
  limits: StrokeLimits;
  /** Why the analysed program has no segment to draw; null before a program or with segments. */
  noMovesReason: string | null;
}

/** The 2D plot or the 3D viewer; switching builds the chosen one anew. The ref is the 2D plot box. */
export const PlotArea = forwardRef<HTMLDivElement, Props>(function PlotArea(
  { mode, toolpath, currentSegmentIdx, currentPos, limits, noMovesReason },
  plotRef,
) {
  if (mode === '2d') {
    return (
      <ToolpathPlot2D
        ref={plotRef}
        toolpath={toolpath}
        palette={toolPalette}
        currentSegmentIdx={currentSegmentIdx}
        currentPos={currentPos}
        xLimits={limits.x}
        yLimits={limits.y}
        noMovesReason={noMovesReason}
      />
    );
  }
  return (
    <div className="relative flex-1 my-2.5 min-h-[280px] rounded-2xl bg-bg-entry border border-border-card overflow-hidden">
      <ToolpathViewer3D
        toolpath={toolpath}
        palette={toolPalette}
        currentPos={currentPos}
        currentSegmentIdx={currentSegmentIdx}
      />
      {(toolpath?.count ?? 0) === 0 && (
        <EmptyPlotOverlay
          icon={<BoxIcon className="w-5 h-5" />}
          heading="3D Simülasyon İçin G-Kod Yükleyiniz"
          noMovesReason={noMovesReason}
        >
          Sol paneldeki örnek butonlarına basarak 3 boyutlu kütük ve takım yolunu hemen görüntüleyebilirsiniz.
        </EmptyPlotOverlay>
      )}
    </div>
  );
});
