import { readWholeNumber } from '../../../shell/forms';
import { documentLines, type TextDocument } from '../../../shell/ui/textEditor/textDocument';

// One value written with a decimal comma ("30,005"), as a Turkish keyboard or spreadsheet gives it.
const decimalCommaValue = /^[+-]?\d+,\d+$/;

/**
 * The measurement box, line by line: one value per line; a comma also separates values
 * ("30.005,30.008"), except in a piece that is one number with a decimal comma ("30,005" is
 * 30.005, not 30 and 5). Each piece must be a finite number as a whole; anything else
 * ("30.005 mm", "abc") is dropped, and so are blank lines.
 */
function parseMeasurementLines(lines: Iterable<string>): number[] {
  const values: number[] = [];
  for (const line of lines) {
    const trimmed = line.trim();
    if (trimmed === '') continue;
    // The common line, one plain number, without splitting it.
    const whole = readWholeNumber(trimmed);
    if (whole !== null) {
      values.push(whole);
      continue;
    }
    const pieces = decimalCommaValue.test(trimmed) ? [trimmed.replace(',', '.')] : trimmed.split(',');
    for (const piece of pieces) {
      const value = readWholeNumber(piece.trim());
      if (value !== null) values.push(value);
    }
  }
  return values;
}

/** The values of the measurement box's document. */
export function parseMeasurementDocument(doc: TextDocument): number[] {
  return parseMeasurementLines(documentLines(doc));
}
