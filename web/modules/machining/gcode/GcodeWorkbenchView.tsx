import { useCallback, useRef, useState } from 'react';
import { toast } from '../../../shell/toast';
import { currentSegment, originPos } from './currentSegment';
import { nothingToFixToast, type FixId } from './diagnostics/diagnosticTexts';
import { firstMessageOfKind } from './diagnostics/findingLists';
import { applyProgramFix } from './diagnostics/fixes/applyProgramFix';
import { PlotHeader } from './header/PlotHeader';
import type { PlotMode } from './header/PlotModeSwitch';
import { StatusStrip } from './header/StatusStrip';
import { ToolMagazine } from './magazine/ToolMagazine';
import { PlaybackBar } from './playback/PlaybackBar';
import { usePlayback } from './playback/usePlayback';
import { PlotArea } from './PlotArea';
import { ResultTiles } from './tiles/ResultTiles';
import { useWorkbenchExports } from './useWorkbenchExports';
import { useWorkbenchProgram } from './useWorkbenchProgram';
import { WorkbenchLeftCard } from './WorkbenchLeftCard';

/** The G-code module: stroke limits, editor, diagnostics with fixes, 2D/3D toolpath with playback. */
export function GcodeWorkbenchView() {
  const program = useWorkbenchProgram();
  const { programDoc, textRef, setText, clearTexts, analysed, limits, analyseNow } = program;
  const [mode, setMode] = useState<PlotMode>('2d');
  const analysis = analysed?.analysis ?? null;
  const toolpath = analysis?.toolpath ?? null;
  const segmentCount = toolpath?.count ?? 0;
  const playback = usePlayback(segmentCount, analysis);
  const { rewind } = playback;
  const plotRef = useRef<HTMLDivElement>(null);
  const exports = useWorkbenchExports(plotRef);

  const segment = currentSegment(toolpath, playback.index);
  const position = segment?.endPos ?? originPos;

  const runSimulation = useCallback(() => {
    rewind();
    if (textRef.current.trim() === '') {
      toast.error('Lütfen simülasyon için bir G-Kod programı giriniz veya örnek yükleyiniz.');
      return;
    }
    const result = analyseNow()?.analysis;
    if (!result) return;
    if (result.errors.length > 0)
      toast.error(`G-Kod analizinde ${result.errors.length} adet kritik sınır aşımı bulundu!`);
    else toast.success(`Simülasyon hazır: ${result.toolpath.count} hareket segmenti`);
  }, [rewind, textRef, analyseNow]);

  const applyFix = useCallback(
    (fixId: FixId) => {
      // The fix reads the findings of exactly the text it edits.
      const current = analyseNow();
      if (!current) return;
      const fixed = applyProgramFix(fixId, current.text, current.analysis.errorFindings);
      if (fixed === null || fixed.text === current.text) {
        toast.info(nothingToFixToast);
        return;
      }
      if (setText(fixed.text)) toast.success(fixed.toast);
    },
    [analyseNow, setText],
  );

  const clearProgram = useCallback(() => {
    clearTexts();
    rewind();
    toast.info('G-Kod ve tezgâh sınırları temizlendi.');
  }, [clearTexts, rewind]);

  return (
    <div className="h-full w-full flex gap-4 p-4 overflow-hidden bg-bg-app">
      <WorkbenchLeftCard
        programDoc={programDoc}
        limitTexts={program.limitTexts}
        findings={analysis}
        analysedText={analysed?.text ?? ''}
        onProgramChange={program.setEdited}
        onLimitChange={program.setLimit}
        onResetLimits={program.resetLimits}
        onSingleToolSample={program.loadSingleToolSample}
        onMultiToolSample={program.loadMultiToolSample}
        onClear={clearProgram}
        onRun={runSimulation}
        onApplyFix={applyFix}
      />
      <main className="flex-1 min-w-0 flex flex-col p-4 rounded-2xl bg-bg-card border border-border-card overflow-y-auto">
        <PlotHeader
          mode={mode}
          onModeChange={setMode}
          statusStrip={<StatusStrip segment={segment} position={position} />}
          onPng={() => void exports.exportToolpathPng()}
          onNc={() => exports.downloadProgramFile(textRef.current)}
        />
        <PlotArea
          ref={plotRef}
          mode={mode}
          toolpath={toolpath}
          currentSegmentIdx={playback.index}
          currentPos={position}
          limits={limits}
          noMovesReason={analysis && firstMessageOfKind(analysis.warnings, analysis.warningFindings, 'noMoves')}
        />
        <PlaybackBar
          hasAnalysis={analysis !== null}
          segmentCount={segmentCount}
          index={playback.index}
          playing={playback.playing}
          atEnd={playback.atEnd}
          speed={playback.speed}
          onToggle={playback.togglePlayback}
          onRewind={rewind}
          onSpeed={playback.setSpeed}
          onStepBack={playback.stepBack}
          onStepForward={playback.stepForward}
          onSeek={playback.goTo}
          onSendToCost={() => analysis && exports.sendCycleTimeToCost(analysis.estimatedTimeSeconds)}
        />
        {analysis && (
          <div className="flex flex-col gap-4 mt-4">
            <ResultTiles analysis={analysis} />
            {analysis.toolStats.length > 0 && (
              <ToolMagazine
                toolStats={analysis.toolStats}
                cycleSeconds={analysis.estimatedTimeSeconds}
                activeTool={segment?.toolNumber ?? null}
              />
            )}
          </div>
        )}
      </main>
    </div>
  );
}
