import type { CostArchiveData, SpcArchiveData } from '../store/formRecords';

export type { CostArchiveData, SpcArchiveData };

export type ArchiveRecordType = 'SPC' | 'COST';

/** What a saving view supplies; `addArchiveRecord` adds `id` and `date`. */
export interface NewArchiveRecord {
  type: ArchiveRecordType;
  title: string;
  badge: string;
  summary: string;
  data: SpcArchiveData | CostArchiveData;
}

/**
 * A stored record, members in stored order. Records come back from storage and backups as
 * parsed, so a reader must not rely on more than the text members being present.
 */
export interface ArchiveRecord extends NewArchiveRecord {
  id: string;
  date: string;
}
