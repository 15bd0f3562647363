import type { ChangeEvent } from 'react';
import { FolderIcon } from '../../../../shell/icons';
import type { ArchiveTypeFilter } from '../archiveSearch';
import { BackupButtons } from './BackupButtons';
import { SearchBox } from './SearchBox';
import { TypeFilter } from './TypeFilter';

interface Props {
  recordCount: number;
  filter: ArchiveTypeFilter;
  onFilter: (filter: ArchiveTypeFilter) => void;
  search: string;
  onSearch: (search: string) => void;
  onImport: (event: ChangeEvent<HTMLInputElement>) => void;
  onExport: () => void;
}

export function ArchiveHeader({ recordCount, filter, onFilter, search, onSearch, onImport, onExport }: Props) {
  return (
    <section className="flex flex-wrap items-center justify-between gap-4 p-4 bg-bg-card rounded-2xl border border-border-card shadow-hairline">
      <div className="flex flex-wrap items-center gap-3">
        <span className="w-8 h-8 mr-2 rounded-lg flex items-center justify-center">
          <FolderIcon className="w-4 h-4 text-accent" />
        </span>
        <div>
          <h2 className="text-sm font-bold text-text-primary tracking-wide">Proje, Ölçüm ve Teklif Arşivi</h2>
          <p className="text-xs text-text-secondary">Yerel depolama veri tabanı — {recordCount} kayıtlı çalışma</p>
        </div>
        <TypeFilter filter={filter} recordCount={recordCount} onChange={onFilter} />
      </div>
      <div className="flex items-center gap-2.5">
        <SearchBox search={search} onChange={onSearch} />
        <BackupButtons onImport={onImport} onExport={onExport} />
      </div>
    </section>
  );
}
