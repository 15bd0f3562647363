// What a result may put on screen. toFixed and String write a number of 1e21 or more in exponent
// form ("6.366197723675815e+25") and an overflow as "Infinity": no cut, price or reading is that
// large, so a view refuses the input that gives such a figure, as it refuses an unreadable field.

/** The smallest magnitude that toFixed and String write in exponent form. */
export const exponentFormFrom = 1e21;

/** The refusal of input whose figures would be too large to show. */
export const tooLargeToShowMessage = 'Girilen değerler çok büyük: sonuç gösterilemiyor.';

/** A finite number below 1e21 in magnitude; NaN and the infinities are not. */
export function isShowableFigure(value: number): boolean {
  return Math.abs(value) < exponentFormFrom;
}

/**
 * Every number in `value`, through nested records and lists, is showable. Texts, booleans and
 * null (a forecast that is not there) are not figures and pass.
 */
export function allShowable(value: unknown): boolean {
  if (typeof value === 'number') return isShowableFigure(value);
  if (value === null || typeof value !== 'object') return true;
  const members: Iterable<unknown> = Array.isArray(value) ? value : Object.values(value);
  for (const member of members) if (!allShowable(member)) return false;
  return true;
}

/**
 * A number in its shortest decimal form without an exponent: String(1.5e-7) is "1.5e-7", this
 * gives "0.00000015". Only for showable figures; larger ones are refused before they are written.
 */
export function shortestDecimal(value: number): string {
  const text = String(value);
  const exponent = /^(-?)(\d)(?:\.(\d+))?e-(\d+)$/.exec(text);
  if (!exponent) return text;
  const [, sign, leading, fraction = '', power] = exponent;
  return `${sign}0.${'0'.repeat(Number(power) - 1)}${leading}${fraction}`;
}
