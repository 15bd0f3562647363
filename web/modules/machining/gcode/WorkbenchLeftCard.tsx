import { memo, useCallback, useState } from 'react';
import { LightningIcon, TerminalIcon } from '../../../shell/icons';
import { DiagnosticsPanel } from './diagnostics/DiagnosticsPanel';
import type { FixId } from './diagnostics/diagnosticTexts';
import type { AnalysisFindings } from './diagnostics/findingLists';
import type { ProgramDocument } from './editor/programDocument';
import { ProgramEditor } from './editor/ProgramEditor';
import { LimitFields } from './stroke/LimitFields';
import type { Axis, LimitTexts } from './stroke/strokeLimits';

interface Props {
  programDoc: ProgramDocument;
  limitTexts: LimitTexts;
  /** The findings of the current analysis; null without one. */
  findings: AnalysisFindings | null;
  /** The program text the findings are of. */
  analysedText: string;
  onProgramChange: (doc: ProgramDocument, pasted: boolean) => void;
  onLimitChange: (axis: Axis, end: 'min' | 'max', text: string) => void;
  onResetLimits: () => void;
  onSingleToolSample: () => void;
  onMultiToolSample: () => void;
  onClear: () => void;
  onRun: () => void;
  onApplyFix: (fixId: FixId) => void;
}

/** Limits, editor, run button and diagnostics; memoised so playback ticks do not redraw the editor. */
export const WorkbenchLeftCard = memo(function WorkbenchLeftCard(props: Props) {
  // Folded at first; the list keeps its fold state for the view's lifetime, through new analyses
  // and an emptied editor alike.
  const [diagnosticsUnfolded, setDiagnosticsUnfolded] = useState(false);
  const toggleDiagnostics = useCallback(() => setDiagnosticsUnfolded((open) => !open), []);
  return (
    <aside className="w-96 shrink-0 flex flex-col gap-4 p-4 rounded-2xl bg-bg-card border border-border-card overflow-y-auto">
      <h2 className="flex items-center gap-2 text-sm font-bold text-text-primary">
        <TerminalIcon className="w-4 h-4 text-accent" />
        CNC G-Kod & Strok
      </h2>
      <LimitFields texts={props.limitTexts} onChange={props.onLimitChange} onReset={props.onResetLimits} />
      <ProgramEditor
        programDoc={props.programDoc}
        onChange={props.onProgramChange}
        onSingleToolSample={props.onSingleToolSample}
        onMultiToolSample={props.onMultiToolSample}
        onClear={props.onClear}
      />
      <button
        type="button"
        className="w-full flex items-center justify-center gap-2 py-2.5 rounded-xl bg-accent hover:bg-accent-hover text-white font-bold text-sm active:scale-[0.98] transition-transform"
        onClick={props.onRun}
      >
        <LightningIcon className="w-4 h-4" />
        Simülasyonu Çalıştır & Tara
      </button>
      {props.findings && (
        <DiagnosticsPanel
          findings={props.findings}
          programText={props.analysedText}
          onApplyFix={props.onApplyFix}
          unfolded={diagnosticsUnfolded}
          onToggleFold={toggleDiagnostics}
        />
      )}
    </aside>
  );
});
