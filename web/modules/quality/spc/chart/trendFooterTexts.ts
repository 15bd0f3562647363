/** The wear slope in µm per part, "+" above zero; a tiny negative slope keeps its minus (-0.00). */
export function slopeText(slopeMmPerPart: number): string {
  return `${slopeMmPerPart > 0 ? '+' : ''}${(slopeMmPerPart * 1000).toFixed(2)} µm / parça`;
}

/** Slopes beyond 0.2 µm per part count as wear. */
export const isWearSlope = (slopeMmPerPart: number) => Math.abs(slopeMmPerPart) > 0.0002;
