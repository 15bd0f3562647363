// Analysis of the editor's text under the stroke limits: at once on every change, except for
// programs so long that analysing on every key would freeze typing; those wait for a pause
// while typed, and are analysed at once when they came in one edit (a paste, a sample, a fix).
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

export function useProgramAnalysis(programDoc: ProgramDocument, limitTexts: LimitTexts, arrivedWhole: boolean) {
  const { x, y, z } = limitTexts;
  const limits = useMemo(
    () => readStrokeLimits({ x, y, z }),
    // The six texts, not the object: a new object with the same texts is no change.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [x.min, x.max, y.min, y.max, z.min, z.max],
  );
  const long = programDoc.length > deferAnalysisAboveChars;
  const immediate = !long || arrivedWhole;
  const immediateResult = useMemo(
    () => (immediate ? analyseProgram(programDoc, limits) : null),
    [immediate, programDoc, limits],
  );
  const [deferredResult, setDeferredResult] = useState<AnalysedProgram | null>(null);
  // While a typed long program waits for its pause it shows the last analysis of a long program;
  // after a short or blank text there is none, so that a long one typed next shows only its own.
  const shownWhileWaiting = !immediate ? deferredResult : long ? immediateResult : null;
  if (shownWhileWaiting !== deferredResult) setDeferredResult(shownWhileWaiting);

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
