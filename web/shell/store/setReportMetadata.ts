import { writeReportMetadata } from '../persistence/reportMetadataStorage';
import type { AppStore, AppStoreGet, AppStoreSet } from './appStoreState';

/**
 * Lays the changes over the current metadata, stores it, and keeps it for this page even if the
 * write fails: a full or unusable storage must not stop the edit, the value then lasts until
 * reload. Never throws; resolves with whether the write will be kept, so a caller can say so.
 */
export function createSetReportMetadata(set: AppStoreSet, get: AppStoreGet): AppStore['setReportMetadata'] {
  return (changes) => {
    const reportMetadata = { ...get().reportMetadata, ...changes };
    const kept = writeReportMetadata(reportMetadata);
    set({ reportMetadata });
    return kept;
  };
}
