/**
 * The number of a field that has a fallback: an empty, non-numeric or zero entry takes the
 * fallback. Pass the field's reading (null when its text holds no number).
 */
export function numberOrFallback(value: number | null, fallback: number): number {
  return value === null || value === 0 ? fallback : value;
}
