// Reads program lines the way the analysis does: parenthesised comments removed (shortest match),
// cut at the first ";" after that, upper case, letter + signed decimal number words.

export interface ProgramWord {
  letter: string;
  value: number;
  /** Position of the word in the raw line: [start, end). */
  start: number;
  end: number;
}

/** Line breaks are "\n" or "\r\n"; a lone "\r" stays inside its line. */
export function splitProgramLines(text: string): string[] {
  return text.split(/\r?\n/);
}

export function joinProgramLines(lines: readonly string[]): string {
  return lines.join('\n');
}

/** Raw-line ranges [start, end) of the parenthesised comments: each "(" with the nearest ")". */
function commentRanges(line: string): Array<[number, number]> {
  const ranges: Array<[number, number]> = [];
  let from = 0;
  for (;;) {
    const open = line.indexOf('(', from);
    if (open < 0) break;
    const close = line.indexOf(')', open + 1);
    // An unclosed "(" is ordinary text, and so is everything after it.
    if (close < 0) break;
    ranges.push([open, close + 1]);
    from = close + 1;
  }
  return ranges;
}

const insideAny = (position: number, ranges: Array<[number, number]>) =>
  ranges.some(([start, end]) => position >= start && position < end);

/** Raw position of the ";" that ends the program words of the line, or the line's length. */
export function codeEnd(line: string): number {
  const comments = commentRanges(line);
  for (let i = line.indexOf(';'); i >= 0; i = line.indexOf(';', i + 1)) {
    if (!insideAny(i, comments)) return i;
  }
  return line.length;
}

const wordPattern = /([A-Za-z])\s*([+-]?\d*\.?\d+)/g;

/** The words of one line, comments and the ";" tail left out, with their raw positions. */
export function lineWords(line: string): ProgramWord[] {
  const end = codeEnd(line);
  const comments = commentRanges(line.slice(0, end));
  const words: ProgramWord[] = [];
  // Scan the code with comments blanked out, so positions stay those of the raw line.
  let code = line.slice(0, end);
  for (const [start, stop] of comments) {
    code = code.slice(0, start) + ' '.repeat(stop - start) + code.slice(stop);
  }
  for (const match of code.matchAll(wordPattern)) {
    words.push({
      letter: match[1].toUpperCase(),
      value: Number(match[2]),
      start: match.index,
      end: match.index + match[0].length,
    });
  }
  return words;
}

/** Integer code as the analysis reads G and M words: nearest integer, halves upwards. */
export const codeValue = (value: number): number => Math.floor(value + 0.5);

export function hasCode(words: readonly ProgramWord[], letter: 'G' | 'M', code: number): boolean {
  return words.some((word) => word.letter === letter && codeValue(word.value) === code);
}

/** Tool id of the line's T word (its last one), "T01" style; null without a T word. */
export function lineToolId(words: readonly ProgramWord[]): string | null {
  let value: number | null = null;
  for (const word of words) if (word.letter === 'T') value = word.value;
  if (value === null) return null;
  return `T${String(Math.round(value)).padStart(2, '0')}`;
}
