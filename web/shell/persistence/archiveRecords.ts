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

/**
 * The record to delete: every record with this text id, or one that was stored without a usable
 * id (storage written by an older or foreign program), by its place among the loaded records.
 */
export type ArchiveDeletion = { id: string } | { place: number; record: ArchiveRecord };

export interface ArchiveDeletionResult {
  removed: number;
  left: ArchiveRecord[];
}

/** Whether a record can be deleted by its id: a text, and not the empty one that many may share. */
export const hasUsableId = (record: ArchiveRecord): boolean => typeof record.id === 'string' && record.id !== '';

function deletionFilter(target: ArchiveDeletion): (element: unknown) => boolean {
  if ('id' in target) return (element) => !(isPlainObject(element) && element.id === target.id);
  // The element at that place goes only while it is still the record the user saw there.
  const shown = JSON.stringify(target.record);
  let place = -1;
  return (element) => {
    if (!isPlainObject(element)) return true;
    place += 1;
    return !(place === target.place && JSON.stringify(element) === shown);
  };
}

/**
 * Removes the chosen record, writes the list back (also when nothing matched) and says how many
 * records went and which are left; fails like `addArchiveRecord`.
 */
export function deleteArchiveRecord(target: ArchiveDeletion): Promise<ArchiveDeletionResult> {
  return changeStoredArchive((stored) => {
    const kept = stored.elements.filter(deletionFilter(target));
    const left = kept.filter(isPlainObject) as unknown as ArchiveRecord[];
    return { elements: kept, result: { removed: stored.elements.length - kept.length, left } };
  });
}
