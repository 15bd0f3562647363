import { readLeadingNumber } from '../../../shell/forms';

/** Text of a measurement file: UTF-16 when it begins with a UTF-16 byte-order mark, else UTF-8. */
export function decodeMeasurementFile(bytes: Uint8Array): string {
  if (bytes.length >= 2 && bytes[0] === 0xff && bytes[1] === 0xfe) {
    return new TextDecoder('utf-16le').decode(bytes.subarray(2));
  }
  if (bytes.length >= 2 && bytes[0] === 0xfe && bytes[1] === 0xff) {
    return new TextDecoder('utf-16be').decode(bytes.subarray(2));
  }
  // The UTF-8 decoder drops a UTF-8 byte-order mark itself.
  return new TextDecoder('utf-8').decode(bytes);
}

// A field written by a Turkish spreadsheet: leading digits, a decimal comma, further digits. Digits
// followed by a decimal point ("1,30.005") are the next field, not decimals: that reads 1, not 1.3.
const decimalCommaField = /^[+-]?\d+,\d+(?![\d.])/;

function fieldValue(field: string): number | null {
  const trimmed = field.trim();
  if (decimalCommaField.test(trimmed)) return readLeadingNumber(trimmed.replace(',', '.'));
  // Otherwise a comma separates fields just as a semicolon does.
  for (const part of trimmed.split(',')) {
    const value = readLeadingNumber(part.trim());
    if (value !== null) return value;
  }
  return null;
}

function lineValue(line: string): number | null {
  for (const field of line.split(';')) {
    const value = fieldValue(field);
    if (value !== null) return value;
  }
  return null;
}

// Lines read between two looks at the clock.
const linesPerClockCheck = 256;

/**
 * The values of the text's lines, a slice at a time: each slice reads lines for about `sliceMs`
 * (at least `linesPerClockCheck` of them) and yields the values found.
 */
function* measurementSlices(text: string, sliceMs: number): Generator<string[]> {
  // A line ends at LF, CR LF or a lone CR (files of old spreadsheets).
  const breaks = /\r\n|\n|\r/g;
  let start = 0;
  while (start <= text.length) {
    const values: string[] = [];
    const sliceEnd = performance.now() + sliceMs;
    do {
      for (let n = 0; n < linesPerClockCheck && start <= text.length; n++) {
        breaks.lastIndex = start;
        const found = breaks.exec(text);
        const value = lineValue(text.slice(start, found ? found.index : text.length));
        if (value !== null) values.push(value.toFixed(4));
        start = found ? breaks.lastIndex : text.length + 1;
      }
    } while (start <= text.length && performance.now() < sliceEnd);
    yield values;
  }
}

const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

export interface SliceOptions {
  /** Work between two pauses, ms: short enough that the page keeps painting and taking keys. */
  sliceMs?: number;
  /** Gives the page its turn between two slices. */
  pause?: () => Promise<void>;
}

/**
 * The values of a measurement file, each as text with 4 decimals: from every line the first
 * field that begins with a finite number. Read in slices with a pause between them, so that a
 * file of 500,000 lines never holds the page for long. A text holding NUL characters (UTF-16
 * read without its byte-order mark, or a binary file) gives no values, so nothing garbled is
 * imported.
 */
export async function parseMeasurementFile(
  text: string,
  { sliceMs = 8, pause = nextTask }: SliceOptions = {},
): Promise<string[]> {
  if (text.includes('\0')) return [];
  const values: string[] = [];
  for (const slice of measurementSlices(text, sliceMs)) {
    for (const value of slice) values.push(value);
    await pause();
  }
  return values;
}
