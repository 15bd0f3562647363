// The words of one program line where they stand, read by the engine's own scanner: what an
// edit of the program needs to change a word or to add one.
import { copyIntoEngine } from './gcodeInput';
import { callEngine } from './runtime';

export interface GcodeWord {
  /** Upper case, A–Z. */
  letter: string;
  value: number;
  /** Range [start, end) in the line, in UTF-16 units (string indices). */
  start: number;
  end: number;
}

export interface GcodeLineWords {
  /** In line order, as the analysis reads them: comments left out, upper case. */
  words: GcodeWord[];
  /** Index where the words end: the line's first ";" outside a comment, or its length. */
  codeEnd: number;
}

/** The words of `line`, which holds no line break. */
export function gcodeLineWords(line: string): GcodeLineWords {
  const columns = callEngine('gcodeLineWords', copyIntoEngine(line));
  const words: GcodeWord[] = [];
  for (let i = 1; i < columns.length; i += 4) {
    words.push({ letter: String.fromCharCode(columns[i]), value: columns[i + 1], start: columns[i + 2], end: columns[i + 3] });
  }
  return { words, codeEnd: columns[0] };
}
