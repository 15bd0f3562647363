// The id and the local date that a record receives when it is saved.

const RANDOM_PART_MIN = 100;
const RANDOM_PART_MAX = 999;

/**
 * "ARC-{ms}-{r}" with r from 100 to 999, drawn again while the id is taken. When every r of
 * that millisecond is taken (only possible through imported backups) the next millisecond is used.
 */
export function makeArchiveId(nowMs: number, takenIds: ReadonlySet<string>, random = Math.random): string {
  for (let ms = nowMs; ; ms += 1) {
    const free: number[] = [];
    for (let r = RANDOM_PART_MIN; r <= RANDOM_PART_MAX; r += 1) {
      if (!takenIds.has(`ARC-${ms}-${r}`)) free.push(r);
    }
    if (free.length > 0) return `ARC-${ms}-${free[Math.floor(random() * free.length)]}`;
  }
}

const twoDigits = (value: number) => String(value).padStart(2, '0');

/** Local "dd.mm.yyyy HH:MM" on the 24-hour clock. */
export function formatArchiveDate(now: Date): string {
  const date = `${twoDigits(now.getDate())}.${twoDigits(now.getMonth() + 1)}.${now.getFullYear()}`;
  return `${date} ${twoDigits(now.getHours())}:${twoDigits(now.getMinutes())}`;
}
