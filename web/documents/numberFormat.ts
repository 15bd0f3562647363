// Number texts of the documents: decimal point, fixed decimals, rounding on the exact double
// value with ties away from zero (what toFixed does), "-0.00" kept.

export function fixed(value: number, decimals: number): string {
  return value.toFixed(decimals);
}

/** PPM as a whole number, halves rounded upward. */
export function wholePpm(value: number): string {
  return String(Math.round(value) + 0);
}

/** Turkish amount: "." between thousands, "," before at most two decimals, trailing zeros dropped (33.507,58). */
export function turkishAmount(value: number): string {
  const [integerPart, fraction] = Math.abs(value).toFixed(2).split('.');
  const grouped = integerPart.replace(/\B(?=(\d{3})+(?!\d))/g, '.');
  const decimals = fraction.replace(/0+$/, '');
  const sign = value < 0 && (integerPart !== '0' || decimals !== '') ? '-' : '';
  return `${sign}${grouped}${decimals ? `,${decimals}` : ''}`;
}
