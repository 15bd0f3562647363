// The number-entry rule of the form fields: a field's number is the longest leading part of its
// text that forms a decimal number ("29.98 mm" reads 29.98). A text whose leading number is not
// finite ("1e400") gives no number, exactly like an empty or non-numeric text.

const leadingDecimal = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?/;
const wholeDecimal = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$/;

/** The leading decimal number of `text` (leading blanks skipped), or null when there is none. */
export function readLeadingNumber(text: string): number | null {
  const match = leadingDecimal.exec(text.trimStart());
  if (!match) return null;
  const value = Number(match[0]);
  return Number.isFinite(value) ? value : null;
}

/** The number that `text` forms as a whole (no unit, no words after it), or null. */
export function readWholeNumber(text: string): number | null {
  if (!wholeDecimal.test(text)) return null;
  const value = Number(text);
  return Number.isFinite(value) ? value : null;
}

/** Like readLeadingNumber, with the first comma read as the decimal point ("30,005" → 30.005). */
export function readDecimalCommaNumber(text: string): number | null {
  return readLeadingNumber(text.replace(',', '.'));
}
