// Program lines for the fixes: split and joined as the analysis splits them, their words read
// by the engine's own scanner.
import { gcodeToolId, type GcodeWord } from '../../../../../engine';

/** Line breaks are "\n" or "\r\n"; a lone "\r" stays inside its line. */
export function splitProgramLines(text: string): string[] {
  return text.split(/\r?\n/);
}

export function joinProgramLines(lines: readonly string[]): string {
  return lines.join('\n');
}

/** Integer code as the analysis reads G and M words: nearest integer, halves upwards. */
export const codeValue = (value: number): number => Math.floor(value + 0.5);

export function hasCode(words: readonly GcodeWord[], letter: 'G' | 'M', code: number): boolean {
  return words.some((word) => word.letter === letter && codeValue(word.value) === code);
}

/** Tool id of the line's T word (its last one) as the analysis names it; null without one that names a tool. */
export function lineToolId(words: readonly GcodeWord[]): string | null {
  let value: number | null = null;
  for (const word of words) if (word.letter === 'T') value = word.value;
  return value === null ? null : gcodeToolId(value);
}
