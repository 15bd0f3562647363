// The archive list's search and type filter.
import type { ArchiveRecord } from '../../../shell/persistence/archive';

export type ArchiveTypeFilter = 'ALL' | 'SPC' | 'COST';

/** A record's searchable texts, lower-cased once rather than on every keystroke. */
export interface SearchableRecord {
  record: ArchiveRecord;
  title: string;
  date: string;
  summary: string;
}

/** Records come back from storage and backups as parsed: a member that is not a text reads as empty. */
export const textOf = (value: unknown): string => (typeof value === 'string' ? value : '');

/**
 * Lower-casing is the locale-independent Unicode mapping, not the Turkish one: "İ" becomes "i"
 * with a combining dot above and "I" becomes "i", so "iş" does not find "İş Parçası" but "İş" does.
 */
export function searchableRecord(record: ArchiveRecord): SearchableRecord {
  return {
    record,
    title: textOf(record.title).toLowerCase(),
    date: textOf(record.date),
    summary: textOf(record.summary).toLowerCase(),
  };
}

/** Title or summary contain the search (both lower-cased), or the date contains it as typed; and the type fits. */
export function matchesArchiveSearch(entry: SearchableRecord, search: string, filter: ArchiveTypeFilter): boolean {
  if (filter !== 'ALL' && entry.record.type !== filter) return false;
  if (search === '') return true;
  const lowered = search.toLowerCase();
  return entry.title.includes(lowered) || entry.date.includes(search) || entry.summary.includes(lowered);
}
