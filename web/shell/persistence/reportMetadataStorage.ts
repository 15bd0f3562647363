import { defaultReportMetadata, reportMetadataFields, type ReportMetadata } from '../store/reportMetadata';
import { keepStoredText, type StorageVerdict } from './storageHealth';

export const reportMetadataStorageKey = 'hlv_operator_meta';

function readStoredText(): string | null {
  try {
    return localStorage.getItem(reportMetadataStorageKey);
  } catch {
    return null;
  }
}

function parseJson(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

/**
 * The stored metadata with every missing or non-text field taken from the defaults; unreadable,
 * unparsable or non-object values give a fresh copy of the defaults. Extra stored members stay.
 */
export function loadReportMetadata(): ReportMetadata {
  const text = readStoredText();
  const parsed = text ? parseJson(text) : undefined;
  if (typeof parsed !== 'object' || parsed === null || Array.isArray(parsed)) {
    return { ...defaultReportMetadata };
  }
  const stored = parsed as Record<string, unknown>;
  const checked = {} as ReportMetadata;
  for (const field of reportMetadataFields) {
    const value = stored[field];
    checked[field] = typeof value === 'string' ? value : defaultReportMetadata[field];
  }
  // Spread copies even a stored "__proto__" member as plain data; the six fields keep their order.
  return { ...checked, ...stored, ...checked };
}

/**
 * Stores the metadata as compact JSON at once and resolves with whether it is kept: refused by
 * storage, by the host's check of this change, or not read back once the engine answered.
 */
export function writeReportMetadata(metadata: ReportMetadata): Promise<StorageVerdict> {
  return keepStoredText(reportMetadataStorageKey, JSON.stringify(metadata));
}
