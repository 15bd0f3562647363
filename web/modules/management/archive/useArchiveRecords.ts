import { useCallback, useMemo, useState } from 'react';
import { loadArchive, type ArchiveRecord } from '../../../shell/persistence/archive';
import { matchesArchiveSearch, searchableRecord, type ArchiveTypeFilter } from './archiveSearch';

/** The archive as stored, read on creation and after the view's own delete and import, and the shown part of it. */
export function useArchiveRecords() {
  const [records, setRecords] = useState<readonly ArchiveRecord[]>(loadArchive);
  const [search, setSearch] = useState('');
  const [filter, setFilter] = useState<ArchiveTypeFilter>('ALL');
  const reloadArchive = useCallback(() => setRecords(loadArchive()), []);

  const searchable = useMemo(() => records.map(searchableRecord), [records]);
  // Filtering 20,000 records takes a few milliseconds and only the cards in view are drawn, so the
  // list follows every key in the same frame.
  const shown = useMemo(
    () => searchable.filter((entry) => matchesArchiveSearch(entry, search, filter)).map((entry) => entry.record),
    [searchable, search, filter],
  );

  return { records, shown, search, setSearch, filter, setFilter, reloadArchive };
}
