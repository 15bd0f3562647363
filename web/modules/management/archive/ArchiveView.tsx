import { ArchiveHeader } from './header/ArchiveHeader';
import { ArchiveCardGrid } from './list/ArchiveCardGrid';
import { ArchiveEmptyState } from './list/ArchiveEmptyState';
import { useArchiveActions } from './useArchiveActions';
import { useArchiveRecords } from './useArchiveRecords';

/** The local archive: search, type filter, reopen, re-print, delete, backup export and import. */
export function ArchiveView() {
  const { records, unreadable, rescueFile, shown, search, setSearch, filter, setFilter, reloadArchive } =
    useArchiveRecords();
  const { restoreArchiveRecord, reprint, confirmDeleteArchiveRecord, importBackupFromFile, exportBackup } =
    useArchiveActions(records, reloadArchive);
  return (
    <div className="h-full w-full flex flex-col gap-4 p-4 overflow-hidden">
      <ArchiveHeader
        recordCount={records.length}
        filter={filter}
        onFilter={setFilter}
        search={search}
        onSearch={setSearch}
        onImport={importBackupFromFile}
        onExport={exportBackup}
      />
      {shown.length === 0 ? (
        <div className="flex-1 min-h-0">
          <ArchiveEmptyState
            searching={search !== ''}
            unreadable={unreadable}
            rescueFile={rescueFile}
            onClearSearch={() => setSearch('')}
          />
        </div>
      ) : (
        <ArchiveCardGrid
          records={shown}
          onRestore={restoreArchiveRecord}
          onReprint={reprint}
          onDelete={confirmDeleteArchiveRecord}
        />
      )}
    </div>
  );
}
