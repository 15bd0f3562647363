// The editor's program, the six limit texts and the analysis on show. Every change analyses at
// once, except for programs so long that analysing on every key would freeze typing: those wait
// for a typing pause while typed, and are analysed at once when they came in one edit (a paste,
// a sample, a fix).
import { analyzeGcode, type GcodeAnalysis } from '../../../engine';
import { emptyProgram, programString, type ProgramDocument } from './editor/programDocument';
import { emptyLimitTexts, readStrokeLimits, type LimitTexts, type StrokeLimits } from './stroke/strokeLimits';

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

export interface ProgramState {
  doc: ProgramDocument;
  limitTexts: LimitTexts;
  /** The same object while the six texts are the same, so an equal limit text is no change. */
  limits: StrokeLimits;
  analysed: AnalysedProgram | null;
  /** A typed long program whose analysis waits for the typing pause. */
  waiting: boolean;
}

/** None for a blank text. */
function analyseProgram(doc: ProgramDocument, limits: StrokeLimits): AnalysedProgram | null {
  const text = programString(doc);
  if (text.trim() === '') return null;
  return { doc, text, limits, analysis: analyzeGcode(text, limits.x, limits.y, limits.z) };
}

const isLong = (doc: ProgramDocument) => doc.length > deferAnalysisAboveChars;

const sameTexts = (a: LimitTexts, b: LimitTexts) =>
  (['x', 'y', 'z'] as const).every((axis) => a[axis].min === b[axis].min && a[axis].max === b[axis].max);

function settled(state: ProgramState, doc: ProgramDocument, limitTexts: LimitTexts, whole: boolean): ProgramState {
  const limits = sameTexts(limitTexts, state.limitTexts) ? state.limits : readStrokeLimits(limitTexts);
  if (!isLong(doc) || whole) return { doc, limitTexts, limits, analysed: analyseProgram(doc, limits), waiting: false };
  // While a typed long program waits it shows the last analysis of a long program; after a short
  // or blank text there is none, so that a long one typed next shows only its own.
  const shown = state.analysed && isLong(state.analysed.doc) ? state.analysed : null;
  return { doc, limitTexts, limits, analysed: shown, waiting: true };
}

export const initialProgramState: ProgramState = {
  doc: emptyProgram,
  limitTexts: emptyLimitTexts,
  limits: readStrokeLimits(emptyLimitTexts),
  analysed: null,
  waiting: false,
};

/** An edit of the program; `whole` when it came in one edit rather than typed. */
export function applyProgramEdit(state: ProgramState, doc: ProgramDocument, whole: boolean): ProgramState {
  return settled(state, doc, state.limitTexts, whole);
}

/** New limit texts: a long program is then typed input again and waits for the pause. */
export function applyLimitTexts(state: ProgramState, limitTexts: LimitTexts): ProgramState {
  return limitTexts === state.limitTexts ? state : settled(state, state.doc, limitTexts, false);
}

/** The analysis of exactly the current program and limits, made now if it is still waiting. */
export function analyseWaiting(state: ProgramState): ProgramState {
  return state.waiting ? { ...state, analysed: analyseProgram(state.doc, state.limits), waiting: false } : state;
}
