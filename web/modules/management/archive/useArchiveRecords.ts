import { useCallback, useMemo, useRef, useState } from 'react';
import { loadArchive, type ArchiveRecord } from '../../../shell/persistence/archive';
import { matchesArchiveSearch, searchableRecord, type ArchiveTypeFilter } from './archiveSearch';

/** The previous list when the next one holds the same records in the same order. */
export function keptWhenSame<T>(previous: readonly T[], next: readonly T[]): readonly T[] {
  if (previous.length !== next.length) return next;
  for (let index = 0; index < next.length; index += 1) if (previous[index] !== next[index]) return next;
  return previous;
}

/** The archive as stored, read on creation and after the view's own delete and import, and the shown part of it. */
export function useArchiveRecords() {
  const [records, setRecords] = useState<readonly ArchiveRecord[]>(loadArchive);
  const [search, setSearch] = useState('');
  const [filter, setFilter] = useState<ArchiveTypeFilter>('ALL');
  const reloadArchive = useCallback(() => setRecords(loadArchive()), []);

  const searchable = useMemo(() => records.map(searchableRecord), [records]);
  // Most keys of a search ("F", "Fl", "Fla") show the same records: the list keeps its identity
  // then, so the card grid is not drawn, measured or painted again. Painting new cards is what a
  // key costs in the host's web view; filtering 20,000 records takes a few milliseconds.
  const lastShown = useRef<readonly ArchiveRecord[]>([]);
  const shown = useMemo(() => {
    const next = searchable.filter((entry) => matchesArchiveSearch(entry, search, filter)).map((entry) => entry.record);
    lastShown.current = keptWhenSame(lastShown.current, next);
    return lastShown.current;
  }, [searchable, search, filter]);

  return { records, shown, search, setSearch, filter, setFilter, reloadArchive };
}
