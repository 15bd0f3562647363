import { writeReportMetadata } from '../persistence/reportMetadataStorage';
import type { AppStore, AppStoreGet, AppStoreSet } from './appStoreState';

/**
 * Lays the changes over the current metadata, stores it, and keeps it for this page even if the
 * write fails. Never throws; returns whether the write succeeded, so a caller can say so.
 */
export function createSetReportMetadata(set: AppStoreSet, get: AppStoreGet): AppStore['setReportMetadata'] {
  return (changes) => {
    const reportMetadata = { ...get().reportMetadata, ...changes };
    let stored = true;
    try {
      writeReportMetadata(reportMetadata);
    } catch {
      // A full or locked storage must not stop the edit; the value then lasts until reload.
      stored = false;
    }
    set({ reportMetadata });
    return stored;
  };
}
