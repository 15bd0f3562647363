// Analysis of the editor's text under the stroke limits: at once on every change, except for
// programs so long that analysing on every key would freeze typing; those wait for a pause.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { analyzeGcode, type GcodeAnalysis } from '../../../engine';
import { programString, type ProgramDocument } from './editor/programDocument';
import { readStrokeLimits, type LimitTexts, type StrokeLimits } from './stroke/strokeLimits';

/**
 * Above this many characters (about 25k typical lines) the analysis waits for a typing pause:
 * beyond it, analysing and redrawing on every key added 0.3 to 0.6 s per key at 100k lines.
 */
export const deferAnalysisAboveChars = 500_000;
export const typingPauseMs = 300;

export interface AnalysedProgram {
  doc: ProgramDocument;
  text: string;
  limits: StrokeLimits;
  analysis: GcodeAnalysis;
}

/** None for a blank text. */
function analyseProgram(doc: ProgramDocument, limits: StrokeLimits): AnalysedProgram | null {
  const text = programString(doc);
  if (text.trim() === '') return null;
  return { doc, text, limits, analysis: analyzeGcode(text, limits.x, limits.y, limits.z) };
}

export function useProgramAnalysis(programDoc: ProgramDocument, limitTexts: LimitTexts) {
  const { x, y, z } = limitTexts;
  const limits = useMemo(
    () => readStrokeLimits({ x, y, z }),
    // The six texts, not the object: a new object with the same texts is no change.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [x.min, x.max, y.min, y.max, z.min, z.max],
  );
  const immediate = programDoc.length <= deferAnalysisAboveChars;
  const immediateResult = useMemo(
    () => (immediate ? analyseProgram(programDoc, limits) : null),
    [immediate, programDoc, limits],
  );
  const [deferredResult, setDeferredResult] = useState<AnalysedProgram | null>(null);
  // Once a short or blank text is shown, the last deferred analysis is of an older program: a long
  // one pasted next must wait for its own rather than show that one and then redraw.
  if (immediate && deferredResult !== null) setDeferredResult(null);

  useEffect(() => {
    if (immediate) return;
    const timer = setTimeout(() => setDeferredResult(analyseProgram(programDoc, limits)), typingPauseMs);
    return () => clearTimeout(timer);
  }, [immediate, programDoc, limits]);

  const analysed = immediate ? immediateResult : deferredResult;

  /** The analysis of exactly the current program and limits, made now if a pause is still pending. */
  const analyseNow = useCallback((): AnalysedProgram | null => {
    if (immediate) return immediateResult;
    if (deferredResult && deferredResult.doc === programDoc && deferredResult.limits === limits) return deferredResult;
    const fresh = analyseProgram(programDoc, limits);
    setDeferredResult(fresh);
    return fresh;
  }, [immediate, immediateResult, deferredResult, programDoc, limits]);

  return { analysed, limits, analyseNow };
}
