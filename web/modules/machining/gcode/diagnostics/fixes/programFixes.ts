// The four one-click fixes, as text-to-text functions. Each returns the new program text, or
// null when it finds nothing it may change (the caller then keeps the text and says so).
import { gcodeLineWords, type GcodeFindings } from '../../../../../engine';
import { linesOfKind } from '../findingLists';
import { hasCode, joinProgramLines, lineToolId, splitProgramLines } from './programLines';

const spindleStartLine = 'S2800 M03';
const toolLengthLine = 'G43 H01';
const feedWord = 'F750';

const wordsOf = (line: string) => gcodeLineWords(line).words;

const sameLine = (a: string | undefined, b: string) => a !== undefined && a.trim().toUpperCase() === b;

/** "S2800 M03" before the first line named by a spindle error; never twice in a row. */
export function insertSpindleStart(text: string, errors: GcodeFindings): string | null {
  const [firstLine] = linesOfKind(errors, 'spindle');
  const lines = splitProgramLines(text);
  if (firstLine === undefined || firstLine > lines.length) return null;
  const at = firstLine - 1;
  // The line is there already, so the spindle stays off for another reason (M05 or S0 on the cut).
  if (sameLine(lines[at - 1], spindleStartLine) || sameLine(lines[at], spindleStartLine)) return null;
  lines.splice(at, 0, spindleStartLine);
  return joinProgramLines(lines);
}

/** One cut line with F750: a programmed F of 0 or less is replaced, else F750 goes before any ";". */
function withFeed(rawLine: string): string {
  const line = rawLine.trim();
  const { words, codeEnd } = gcodeLineWords(line);
  const badFeeds = words.filter((word) => word.letter === 'F' && word.value <= 0);
  if (badFeeds.length > 0) {
    let fixed = line;
    for (const word of [...badFeeds].reverse()) fixed = fixed.slice(0, word.start) + feedWord + fixed.slice(word.end);
    return fixed;
  }
  if (words.some((word) => word.letter === 'F')) return line;
  return `${line.slice(0, codeEnd).trimEnd()} ${feedWord}${line.slice(codeEnd)}`;
}

/** F750 on the lines named by feed errors only; lines that inherit a valid feed stay as they are. */
export function appendFeedToCuts(text: string, errors: GcodeFindings): string | null {
  const lines = splitProgramLines(text);
  let changed = false;
  for (const lineNumber of linesOfKind(errors, 'feed')) {
    const at = lineNumber - 1;
    if (at >= lines.length) continue;
    const fixed = withFeed(lines[at]);
    if (fixed !== lines[at]) {
      lines[at] = fixed;
      changed = true;
    }
  }
  return changed ? joinProgramLines(lines) : null;
}

/** The trimmed program with "M30" on a new last line. */
export function appendProgramEnd(text: string): string {
  const program = text.trim();
  if (program === '') return 'M30';
  return joinProgramLines([...splitProgramLines(program), 'M30']);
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

/** The next line after `index` that holds any word, or undefined. */
function nextCodeLine(lines: readonly string[], index: number): string | undefined {
  for (let i = index + 1; i < lines.length; i++) if (wordsOf(lines[i]).length > 0) return lines[i];
  return undefined;
}

/**
 * "G43 H01" after the first T01 line not already followed by G43. An H01 offset under another
 * tool can crash the machine, and one that a later G49 cancels does not clear the warning:
 * both cases change nothing.
 */
export function insertToolLengthComp(text: string): string | null {
  const lines = splitProgramLines(text);
  const at = lines.findIndex((line, index) => {
    const words = wordsOf(line);
    if (lineToolId(words) !== 'T01' || hasCode(words, 'G', 43)) return false;
    const next = nextCodeLine(lines, index);
    return next === undefined || !hasCode(wordsOf(next), 'G', 43);
  });
  if (at < 0) return null;
  const fixed = [...lines.slice(0, at + 1), toolLengthLine, ...lines.slice(at + 1)];
  return compensationActiveAtEnd(fixed) ? joinProgramLines(fixed) : null;
}
