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

/**
 * Title or summary contain the search (both lower-cased), or the date contains it as typed; and
 * the type fits. `lowered` is the search lower-cased, when the caller has it already.
 */
export function matchesArchiveSearch(
  entry: SearchableRecord,
  search: string,
  filter: ArchiveTypeFilter,
  lowered = search.toLowerCase(),
): boolean {
  if (filter !== 'ALL' && entry.record.type !== filter) return false;
  if (search === '') return true;
  return entry.title.includes(lowered) || entry.date.includes(search) || entry.summary.includes(lowered);
}

/** The entries of one archive that match one search text, whatever their type. */
export interface SearchMatches {
  archive: readonly SearchableRecord[];
  search: string;
  lowered: string;
  entries: readonly SearchableRecord[];
}

/**
 * The entries matching `search`. A record that contains a longer text contains the shorter one
 * too, so a search that extends the previous one looks only among the previous matches; both
 * forms are compared, since lower-casing is not letter by letter everywhere (a final sigma).
 */
export function searchMatches(
  archive: readonly SearchableRecord[],
  search: string,
  previous?: SearchMatches,
): SearchMatches {
  const lowered = search.toLowerCase();
  const narrows =
    previous !== undefined &&
    previous.archive === archive &&
    search.includes(previous.search) &&
    lowered.includes(previous.lowered);
  const candidates = narrows ? previous.entries : archive;
  const entries =
    search === '' ? archive : candidates.filter((entry) => matchesArchiveSearch(entry, search, 'ALL', lowered));
  return { archive, search, lowered, entries };
}

/** The shown records of the matches: those of the chosen type, in storage order. */
export const recordsOfType = (matches: SearchMatches, filter: ArchiveTypeFilter): ArchiveRecord[] =>
  matches.entries.filter((entry) => matchesArchiveSearch(entry, '', filter)).map((entry) => entry.record);
