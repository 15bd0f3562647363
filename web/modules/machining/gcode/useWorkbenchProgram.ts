// The editor's program, the six limit texts and their analysis, with the operations that change them.
import { useCallback, useEffect, useMemo } from 'react';
import { useLatestState } from '../../../shell/forms';
import { toast } from '../../../shell/toast';
import { exceedsEditorCapacity, programTooLongToast } from './editor/editorCapacity';
import { programFromString, programString, type ProgramDocument } from './editor/programDocument';
import {
  analyseWaiting,
  applyLimitTexts,
  applyProgramEdit,
  initialProgramState,
  typingPauseMs,
  type AnalysedProgram,
} from './programState';
import { sampleProgramMultiTool, sampleProgramSingleTool } from './samplePrograms';
import { emptyLimitTexts, sampleLimitTexts, type Axis, type LimitTexts } from './stroke/strokeLimits';

export function useWorkbenchProgram() {
  // A fix or a simulation right after an edit reads the program the edit left.
  const { state, latest, change } = useLatestState(() => initialProgramState);
  /** The editor's text as one string, of the latest document even before the next render. */
  const textRef = useMemo(
    () => ({
      get current() {
        return programString(latest.current.doc);
      },
    }),
    [latest],
  );

  const { waiting, doc, limits } = state;
  useEffect(() => {
    if (!waiting) return;
    const timer = setTimeout(() => change(analyseWaiting), typingPauseMs);
    return () => clearTimeout(timer);
  }, [waiting, doc, limits, change]);

  /** An edit made in the editor, which has already refused what it cannot hold; pasted: not typing. */
  const setEdited = useCallback(
    (edited: ProgramDocument, pasted: boolean) => change((current) => applyProgramEdit(current, edited, pasted)),
    [change],
  );

  /** A text from a sample, a fix or "Temizle"; false when the editor cannot hold it (said in a toast). */
  const setText = useCallback(
    (next: string): boolean => {
      const edited = programFromString(next);
      if (exceedsEditorCapacity(edited.lines, edited.length)) {
        toast.error(programTooLongToast);
        return false;
      }
      setEdited(edited, true);
      return true;
    },
    [setEdited],
  );

  const setLimitTexts = useCallback(
    (limitTexts: (current: LimitTexts) => LimitTexts) =>
      change((current) => applyLimitTexts(current, limitTexts(current.limitTexts))),
    [change],
  );

  const setLimit = useCallback(
    (axis: Axis, end: 'min' | 'max', value: string) =>
      setLimitTexts((texts) => ({ ...texts, [axis]: { ...texts[axis], [end]: value } })),
    [setLimitTexts],
  );

  const resetLimits = useCallback(() => setLimitTexts(() => emptyLimitTexts), [setLimitTexts]);

  const loadSingleToolSample = useCallback(() => {
    setText(sampleProgramSingleTool);
    setLimitTexts(() => sampleLimitTexts);
    toast.info('Tek takımlı (T01) örnek program ve strok sınırları yüklendi.');
  }, [setText, setLimitTexts]);

  const loadMultiToolSample = useCallback(() => {
    setText(sampleProgramMultiTool);
    setLimitTexts(() => sampleLimitTexts);
    toast.info('3 takımlı (T01-T03) örnek program ve strok sınırları yüklendi!');
  }, [setText, setLimitTexts]);

  const clearTexts = useCallback(() => {
    setText('');
    setLimitTexts(() => emptyLimitTexts);
  }, [setText, setLimitTexts]);

  /** The analysis of exactly the current program and limits, made now if a pause is still pending. */
  const analyseNow = useCallback((): AnalysedProgram | null => {
    change(analyseWaiting);
    return latest.current.analysed;
  }, [change, latest]);

  return {
    programDoc: state.doc,
    limitTexts: state.limitTexts,
    limits: state.limits,
    analysed: state.analysed,
    textRef,
    analyseNow,
    setText,
    setEdited,
    setLimit,
    resetLimits,
    loadSingleToolSample,
    loadMultiToolSample,
    clearTexts,
  };
}
