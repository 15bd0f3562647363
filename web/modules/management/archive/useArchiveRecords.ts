import { useCallback, useDeferredValue, useMemo, useState } from 'react';
import { loadArchive, type ArchiveRecord } from '../../../shell/persistence/archive';
import { matchesArchiveSearch, searchableRecord, type ArchiveTypeFilter } from './archiveSearch';

/** The archive as stored, read on creation and after the view's own delete and import, and the shown part of it. */
export function useArchiveRecords() {
  const [records, setRecords] = useState<readonly ArchiveRecord[]>(loadArchive);
  const [search, setSearch] = useState('');
  const [filter, setFilter] = useState<ArchiveTypeFilter>('ALL');
  const reloadArchive = useCallback(() => setRecords(loadArchive()), []);

  const searchable = useMemo(() => records.map(searchableRecord), [records]);
  // The search box echoes each key at once; the card list follows as soon as it can.
  const deferredSearch = useDeferredValue(search);
  const shown = useMemo(
    () => searchable.filter((entry) => matchesArchiveSearch(entry, deferredSearch, filter)).map((entry) => entry.record),
    [searchable, deferredSearch, filter],
  );

  return { records, shown, search, setSearch, filter, setFilter, reloadArchive };
}
