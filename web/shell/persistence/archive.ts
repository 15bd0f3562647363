// The archive helpers: the only way other parts of the page reach the stored archive.
export {
  archiveStorageKey,
  loadArchive,
  loadShownArchive,
  rescueUnreadableArchiveAtStart,
  type ShownArchive,
} from './archiveStorage';
export { addArchiveRecord, deleteArchiveRecord, hasUsableId, type ArchiveDeletion } from './archiveRecords';
export { exportArchiveBackup, importArchiveBackup } from './archiveBackup';
export type {
  ArchiveRecord,
  ArchiveRecordType,
  CostArchiveData,
  NewArchiveRecord,
  SpcArchiveData,
} from './archiveTypes';
