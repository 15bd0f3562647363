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

/**
 * The values of a measurement file, each as text with 4 decimals: from every line the first
 * field that begins with a finite number. A text holding NUL characters (UTF-16 read without its
 * byte-order mark, or a binary file) gives no values, so nothing garbled is imported.
 */
export function parseMeasurementFile(text: string): string[] {
  const values: string[] = [];
  for (const slice of measurementSlices(text, Infinity)) values.push(...slice);
  return values;
}

/** Lines read between two pauses: about 20 ms of work on this machine. */
export const linesPerSlice = 20_000;

/** The values of the file, `lines` lines at a time. */
function* measurementSlices(text: string, lines: number): Generator<string[]> {
  if (text.includes('\0')) return;
  const all = text.split(/\r\n|\n|\r/);
  for (let start = 0; start < all.length; start += lines) {
    const values: string[] = [];
    for (const line of all.slice(start, start + lines)) {
      const value = lineValue(line);
      if (value !== null) values.push(value.toFixed(4));
    }
    yield values;
  }
}

const pause = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * parseMeasurementFile in slices of lines with a pause between them, so that a file of 500,000
 * lines never holds the page for long.
 */
export async function parseMeasurementFileInSlices(text: string): Promise<string[]> {
  const values: string[] = [];
  for (const slice of measurementSlices(text, linesPerSlice)) {
    for (const value of slice) values.push(value);
    await pause();
  }
  return values;
}
