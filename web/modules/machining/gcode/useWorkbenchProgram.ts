// The editor's program and the six limit texts, with the operations that change them.
import { useCallback, useMemo, useRef, useState } from 'react';
import { toast } from '../../../shell/toast';
import { exceedsEditorCapacity, programTooLongToast } from './editor/editorCapacity';
import { emptyProgram, programFromString, programString, type ProgramDocument } from './editor/programDocument';
import { sampleProgramMultiTool, sampleProgramSingleTool } from './samplePrograms';
import { emptyLimitTexts, sampleLimitTexts, type Axis, type LimitTexts } from './stroke/strokeLimits';

/** A program that came in one edit (a paste, a sample, a fix), with the limits of that moment. */
interface WholeEdit {
  doc: ProgramDocument;
  limitTexts: LimitTexts;
}

export function useWorkbenchProgram() {
  const [programDoc, setProgramDoc] = useState<ProgramDocument>(emptyProgram);
  const [limitTexts, setLimitTexts] = useState<LimitTexts>(emptyLimitTexts);
  const [wholeEdit, setWholeEdit] = useState<WholeEdit | null>(null);
  const docRef = useRef(programDoc);
  docRef.current = programDoc;
  const limitTextsRef = useRef(limitTexts);
  limitTextsRef.current = limitTexts;
  /** The editor's text as one string, of the latest document even before the next render. */
  const textRef = useMemo(
    () => ({
      get current() {
        return programString(docRef.current);
      },
    }),
    [],
  );

  /** An edit made in the editor, which has already refused what it cannot hold; pasted: not typing. */
  const setEdited = useCallback((doc: ProgramDocument, pasted: boolean) => {
    docRef.current = doc;
    setProgramDoc(doc);
    setWholeEdit(pasted ? { doc, limitTexts: limitTextsRef.current } : null);
  }, []);

  /** A text from a sample, a fix or "Temizle". */
  const setText = useCallback(
    (next: string) => {
      const doc = programFromString(next);
      if (exceedsEditorCapacity(doc.lines, doc.length)) {
        toast.error(programTooLongToast);
        return;
      }
      setEdited(doc, true);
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
    /** The program and limits are as one edit left them, not typed: no typing pause to wait for. */
    arrivedWhole: wholeEdit !== null && wholeEdit.doc === programDoc && wholeEdit.limitTexts === limitTexts,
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
