// Number texts of the documents: decimal point, fixed decimals, rounding on the exact double
// value with ties away from zero (what toFixed does), "-0.00" kept.

export function fixed(value: number, decimals: number): string {
  return value.toFixed(decimals);
}

/** PPM as a whole number, halves rounded upward. */
export function wholePpm(value: number): string {
  return String(Math.round(value) + 0);
}

/**
 * Turkish amount: "." between thousands, "," before at most `maxDecimals` decimals, trailing zeros
 * dropped (33507.575 gives 33.507,58, and 33.508 with no decimals).
 */
export function turkishAmount(value: number, maxDecimals = 2): string {
  const [integerPart, fraction = ''] = Math.abs(value).toFixed(maxDecimals).split('.');
  const grouped = integerPart.replace(/\B(?=(\d{3})+(?!\d))/g, '.');
  const decimals = fraction.replace(/0+$/, '');
  const sign = value < 0 && (integerPart !== '0' || decimals !== '') ? '-' : '';
  return `${sign}${grouped}${decimals ? `,${decimals}` : ''}`;
}
