// The editor's program and the six limit texts, with the operations that change them.
import { useCallback, useMemo, useRef, useState } from 'react';
import { toast } from '../../../shell/toast';
import { exceedsEditorCapacity, programTooLongToast } from './editor/editorCapacity';
import { emptyProgram, programFromString, programString, type ProgramDocument } from './editor/programDocument';
import { sampleProgramMultiTool, sampleProgramSingleTool } from './samplePrograms';
import { emptyLimitTexts, sampleLimitTexts, type Axis, type LimitTexts } from './stroke/strokeLimits';

export function useWorkbenchProgram() {
  const [programDoc, setProgramDoc] = useState<ProgramDocument>(emptyProgram);
  const [limitTexts, setLimitTexts] = useState<LimitTexts>(emptyLimitTexts);
  const docRef = useRef(programDoc);
  docRef.current = programDoc;
  /** The editor's text as one string, of the latest document even before the next render. */
  const textRef = useMemo(
    () => ({
      get current() {
        return programString(docRef.current);
      },
    }),
    [],
  );

  /** An edit made in the editor, which has already refused what it cannot hold. */
  const setEdited = useCallback((doc: ProgramDocument) => {
    docRef.current = doc;
    setProgramDoc(doc);
  }, []);

  /** A text from a sample, a fix or "Temizle". */
  const setText = useCallback(
    (next: string) => {
      const doc = programFromString(next);
      if (exceedsEditorCapacity(doc.lines, doc.length)) {
        toast.error(programTooLongToast);
        return;
      }
      setEdited(doc);
    },
    [setEdited],
  );

  const setLimit = useCallback((axis: Axis, end: 'min' | 'max', value: string) => {
    setLimitTexts((texts) => ({ ...texts, [axis]: { ...texts[axis], [end]: value } }));
  }, []);

  const resetLimits = useCallback(() => setLimitTexts(emptyLimitTexts), []);

  const loadSingleToolSample = useCallback(() => {
    setText(sampleProgramSingleTool);
    setLimitTexts(sampleLimitTexts);
    toast.info('Tek takımlı (T01) örnek program ve strok sınırları yüklendi.');
  }, [setText]);

  const loadMultiToolSample = useCallback(() => {
    setText(sampleProgramMultiTool);
    setLimitTexts(sampleLimitTexts);
    toast.info('3 takımlı (T01-T03) örnek program ve strok sınırları yüklendi!');
  }, [setText]);

  const clearTexts = useCallback(() => {
    setText('');
    setLimitTexts(emptyLimitTexts);
  }, [setText]);

  return {
    programDoc,
    textRef,
    limitTexts,
    setText,
    setEdited,
    setLimit,
    resetLimits,
    loadSingleToolSample,
    loadMultiToolSample,
    clearTexts,
  };
}
