// Print dates in the Turkish form, local time.

const twoDigits = (value: number) => String(value).padStart(2, '0');

/** "dd.mm.yyyy". */
export function formatDocumentDate(now: Date): string {
  return `${twoDigits(now.getDate())}.${twoDigits(now.getMonth() + 1)}.${now.getFullYear()}`;
}

/** "dd.mm.yyyy HH:MM" on the 24-hour clock. */
export function formatDocumentDateTime(now: Date): string {
  return `${formatDocumentDate(now)} ${twoDigits(now.getHours())}:${twoDigits(now.getMinutes())}`;
}
