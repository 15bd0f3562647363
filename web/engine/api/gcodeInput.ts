// G-code text into the engine's input buffer, the way every G-code call hands over its text.
import { callEngine } from './runtime';

const encoder = new TextEncoder();

/**
 * Writes the text as UTF-8 (a lone surrogate as U+FFFD) into the engine's input buffer and
 * returns its length in bytes. ASCII text fits the first buffer exactly; other text grows it
 * by the worst case of what is left, three bytes per UTF-16 code unit.
 */
export function copyIntoEngine(text: string): number {
  let { read, written } = encoder.encodeInto(text, callEngine('gcodeInputBuffer', text.length));
  while (read < text.length) {
    const rest = text.slice(read);
    const buffer = callEngine('gcodeInputBuffer', written + rest.length * 3);
    const step = encoder.encodeInto(rest, buffer.subarray(written));
    read += step.read;
    written += step.written;
  }
  return written;
}
