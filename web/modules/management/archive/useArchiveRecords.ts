import { useCallback, useMemo, useRef, useState } from 'react';
import { loadShownArchive, type ArchiveRecord, type ShownArchive } from '../../../shell/persistence/archive';
import {
  recordsOfType,
  searchableRecord,
  searchMatches,
  type ArchiveTypeFilter,
  type SearchMatches,
} from './archiveSearch';

/** The previous list when the next one holds the same records in the same order. */
export function keptWhenSame<T>(previous: readonly T[], next: readonly T[]): readonly T[] {
  if (previous.length !== next.length) return next;
  for (let index = 0; index < next.length; index += 1) if (previous[index] !== next[index]) return next;
  return previous;
}

/**
 * The archive as stored, read on creation and after the view's own delete and import, the shown
 * part of it, and whether the stored text could not be read (then no record is shown) with the
 * rescue file that holds it.
 */
export function useArchiveRecords() {
  const [{ records, unreadable, rescueFile }, setArchive] = useState<ShownArchive>(loadShownArchive);
  const [search, setSearch] = useState('');
  const [filter, setFilter] = useState<ArchiveTypeFilter>('ALL');
  const reloadArchive = useCallback(() => setArchive(loadShownArchive()), []);

  const searchable = useMemo(() => records.map(searchableRecord), [records]);
  // A key that extends the search looks only among the previous matches (20,000 records are
  // scanned on the first key only). Most keys of a search ("F", "Fl", "Fla") then show the same
  // records: the list keeps its identity, so the card grid is not drawn, measured or painted
  // again. Laying out and painting new cards is what a key costs in the host's web view.
  const lastMatches = useRef<SearchMatches | undefined>(undefined);
  const lastShown = useRef<readonly ArchiveRecord[]>([]);
  const shown = useMemo(() => {
    lastMatches.current = searchMatches(searchable, search, lastMatches.current);
    lastShown.current = keptWhenSame(lastShown.current, recordsOfType(lastMatches.current, filter));
    return lastShown.current;
  }, [searchable, search, filter]);

  return { records, unreadable, rescueFile, shown, search, setSearch, filter, setFilter, reloadArchive };
}
