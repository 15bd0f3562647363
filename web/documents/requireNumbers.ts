/** A result that cannot be printed: missing, or holding values that are not numbers. */
export class InvalidDocumentDataError extends Error {
  override name = 'InvalidDocumentDataError';
}

/**
 * A stored result read back from the archive holds null where a value was not finite. Printing
 * such a record would show NaN or a made-up 0, so the document is refused instead.
 */
export function requireFiniteNumbers<T extends object>(
  record: T | null | undefined,
  fields: readonly (keyof T & string)[],
): T {
  if (typeof record !== 'object' || record === null) {
    throw new InvalidDocumentDataError('Belge için hesaplama sonucu bulunamadı.');
  }
  const invalid = fields.filter((field) => !Number.isFinite(record[field]));
  if (invalid.length > 0) {
    throw new InvalidDocumentDataError(`Hesaplama sonucunda sayısal olmayan değer var: ${invalid.join(', ')}`);
  }
  return record;
}
