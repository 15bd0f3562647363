// The tool-length fix: the G43 line of the tool in the spindle, right after its tool line. An
// offset of another tool (H01 under T04) would set a wrong length: a crash on the machine.
import { gcodeLineWords } from '../../../../../engine';
import { hasCode, joinProgramLines, lineToolId, splitProgramLines } from './programLines';

const wordsOf = (line: string) => gcodeLineWords(line).words;

/** What the fix inserts, and where. */
export interface ToolLengthInsert {
  /** Index of the line it goes after; -1 puts it first. */
  afterIndex: number;
  /** "G43 H04" */
  line: string;
  /** The tool whose offset it calls, "T04". */
  tool: string;
}

/** The G43 line of a tool: T04 → "G43 H04", T105 → "G43 H105"; null below T01, which has no offset. */
export function lengthOffsetLine(tool: string): string | null {
  const digits = tool.slice(1);
  return Number(digits) >= 1 ? `G43 H${digits}` : null;
}

/** The next line after `index` that holds any word, or undefined. */
function nextCodeLine(lines: readonly string[], index: number): string | undefined {
  for (let i = index + 1; i < lines.length; i++) if (wordsOf(lines[i]).length > 0) return lines[i];
  return undefined;
}

/**
 * The first tool line (of a tool from T01 on) neither holding G43 nor followed by it, with its
 * tool's G43 line; "G43 H01" first when the program has no tool line; null when every tool line
 * has its G43 already (a later G49 keeps the warning then, which no insert clears).
 */
export function toolLengthInsert(lines: readonly string[]): ToolLengthInsert | null {
  let anyToolLine = false;
  for (let index = 0; index < lines.length; index++) {
    const words = wordsOf(lines[index]);
    const tool = lineToolId(words);
    if (tool === null) continue;
    anyToolLine = true;
    const line = lengthOffsetLine(tool);
    if (line === null || hasCode(words, 'G', 43)) continue;
    const next = nextCodeLine(lines, index);
    if (next === undefined || !hasCode(wordsOf(next), 'G', 43)) return { afterIndex: index, line, tool };
  }
  return anyToolLine ? null : { afterIndex: -1, line: 'G43 H01', tool: 'T01' };
}

function compensationActiveAtEnd(lines: readonly string[]): boolean {
  let active = false;
  for (const line of lines) {
    const words = wordsOf(line);
    if (hasCode(words, 'G', 43)) active = true;
    if (hasCode(words, 'G', 49)) active = false;
  }
  return active;
}

/** The program with its tool's G43 line inserted, and what was inserted; null when that cannot clear the warning. */
export function insertToolLengthComp(text: string): { text: string; insert: ToolLengthInsert } | null {
  const lines = splitProgramLines(text);
  const insert = toolLengthInsert(lines);
  if (insert === null) return null;
  const at = insert.afterIndex + 1;
  const fixed = [...lines.slice(0, at), insert.line, ...lines.slice(at)];
  return compensationActiveAtEnd(fixed) ? { text: joinProgramLines(fixed), insert } : null;
}
