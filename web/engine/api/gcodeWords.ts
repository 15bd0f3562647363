// The words of one program line where they stand, read by the engine's own scanner: what an
// edit of the program needs to change a word or to add one.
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

const encoder = new TextEncoder();
// Kept between calls (a fix asks line after line); memory growth detaches it to length 0.
let lineBuffer: Uint8Array = new Uint8Array(0);

// The line as UTF-8 (a lone surrogate as U+FFFD) in the engine's line buffer; its length in bytes.
function copyLine(line: string): number {
  const worstCase = line.length * 3;
  if (lineBuffer.length < worstCase) lineBuffer = callEngine('gcodeLineBuffer', worstCase);
  return encoder.encodeInto(line, lineBuffer).written;
}

/** The words of `line`, which holds no line break. */
export function gcodeLineWords(line: string): GcodeLineWords {
  const columns = callEngine('gcodeLineWords', copyLine(line));
  const words: GcodeWord[] = [];
  for (let i = 1; i < columns.length; i += 4) {
    words.push({
      letter: String.fromCharCode(columns[i]),
      value: columns[i + 1],
      start: columns[i + 2],
      end: columns[i + 3],
    });
  }
  return { words, codeEnd: columns[0] };
}

/**
 * The tool id that a T word of value `tWord` names, as the analysis writes it (T1 → "T01",
 * T105 → "T105"), or null for a number too large to name a tool.
 */
export function gcodeToolId(tWord: number): string | null {
  return callEngine('gcodeToolId', tWord);
}
