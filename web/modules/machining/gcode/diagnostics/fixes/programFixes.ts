// Three of the one-click fixes (the tool-length one is in toolLengthComp.ts), as text-to-text
// functions. Each returns the new program text, or null when it finds nothing it may change (the
// caller then keeps the text and says so).
import { gcodeLineWords, type GcodeFindings } from '../../../../../engine';
import { linesOfKind } from '../findingLists';
import { joinProgramLines, splitProgramLines } from './programLines';

const spindleStartLine = 'S2800 M03';
const feedWord = 'F750';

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
