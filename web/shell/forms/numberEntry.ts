// The number-entry rule of every form field: a field's number is the longest leading part of its
// text that forms a decimal number ("29.98 mm" reads 29.98). A Turkish keyboard writes the decimal
// separator as a comma, so a text with a comma and no dot reads its first comma as the decimal
// point ("29,980" reads 29.98); any other text reads as it stands. A text whose leading number is
// not finite ("1e400") gives no number, exactly like an empty or non-numeric text.

const leadingDecimal = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?/;
const leadingWhole = /^[+-]?\d+/;
const wholeDecimal = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$/;

/** `text` with a lone decimal comma read as the decimal point. */
function withDecimalPoint(text: string): string {
  return text.includes(',') && !text.includes('.') ? text.replace(',', '.') : text;
}

const leadingNumeral = (text: string) => leadingDecimal.exec(withDecimalPoint(text).trimStart())?.[0] ?? null;

/** The leading decimal number of `text` (leading blanks skipped), or null when there is none. */
export function readLeadingNumber(text: string): number | null {
  const numeral = leadingNumeral(text);
  if (numeral === null) return null;
  const value = Number(numeral);
  return Number.isFinite(value) ? value : null;
}

/**
 * Whether `text` begins with a decimal number, finite or not: "1e400" and 400 nines do, "abc"
 * does not. A field with a fallback tells an overflowing number from no number by it.
 */
export function startsWithNumber(text: string): boolean {
  return leadingNumeral(text) !== null;
}

/** The number that `text` forms as a whole (no unit, no words after it), or null. */
export function readWholeNumber(text: string): number | null {
  if (!wholeDecimal.test(text)) return null;
  const value = Number(text);
  return Number.isFinite(value) ? value : null;
}

/** The leading whole number of `text` (optional sign and digits, "2.7" reads 2), or null when there is none. */
export function readLeadingWholeNumber(text: string): number | null {
  const match = leadingWhole.exec(text.trimStart());
  if (!match) return null;
  const value = Number(match[0]);
  return Number.isFinite(value) ? value : null;
}
