// Saving and deleting archive records.
import { formatArchiveDate, makeArchiveId } from './archiveStamp';
import { changeStoredArchive, isPlainObject } from './archiveStorage';
import type { ArchiveRecord, NewArchiveRecord } from './archiveTypes';

function storedIds(elements: unknown[]): Set<string> {
  const ids = new Set<string>();
  for (const element of elements) {
    if (isPlainObject(element) && typeof element.id === 'string') ids.add(element.id);
  }
  return ids;
}

/**
 * Stores the record first in the list with a fresh `id` and the local `date`, after the given
 * members. A failed write (storage full, or an unreadable archive whose backup could not be saved)
 * is raised to the caller and leaves the archive as it was.
 */
export function addArchiveRecord(record: NewArchiveRecord): Promise<ArchiveRecord> {
  return changeStoredArchive((stored) => {
    const now = new Date();
    // A given id or date is replaced, and goes to the end with the other stamp.
    const given: Partial<ArchiveRecord> = { ...record };
    delete given.id;
    delete given.date;
    const saved = {
      ...given,
      id: makeArchiveId(now.getTime(), storedIds(stored.elements)),
      date: formatArchiveDate(now),
    } as ArchiveRecord;
    return { elements: [saved, ...stored.elements], result: saved };
  });
}

/** Removes every record with this id and returns the records left; fails like `addArchiveRecord`. */
export function deleteArchiveRecord(id: string): Promise<ArchiveRecord[]> {
  return changeStoredArchive((stored) => {
    const kept = stored.elements.filter((element) => !(isPlainObject(element) && element.id === id));
    return { elements: kept, result: kept.filter(isPlainObject) as unknown as ArchiveRecord[] };
  });
}
