// The editor's text and the six limit texts, with the operations that change them.
import { useCallback, useRef, useState } from 'react';
import { sampleProgramMultiTool, sampleProgramSingleTool } from '../../../engine';
import { toast } from '../../../shell/toast';
import { exceedsEditorCapacity, programTooLongToast } from './editor/editorCapacity';
import { emptyLimitTexts, sampleLimitTexts, type Axis, type LimitTexts } from './limits/strokeLimits';

export function useWorkbenchProgram() {
  const [text, setTextState] = useState('');
  const [limitTexts, setLimitTexts] = useState<LimitTexts>(emptyLimitTexts);
  const textRef = useRef(text);
  textRef.current = text;

  const setText = useCallback((next: string) => {
    if (exceedsEditorCapacity(next)) {
      toast.error(programTooLongToast);
      return;
    }
    textRef.current = next;
    setTextState(next);
  }, []);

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

  return { text, textRef, limitTexts, setText, setLimit, resetLimits, loadSingleToolSample, loadMultiToolSample, clearTexts };
}
