// The backup file: export of the whole stored list, and import merged before the stored records.
import { errorText } from '../errorText';
import { downloadBlob, type DownloadOutcome } from '../download';
import { archiveBackupFileName } from './archiveBackupFileName';
import { changeStoredArchive, isPlainObject, readStoredArchive } from './archiveStorage';

export const invalidArchiveFormatMessage = 'Geçersiz arşiv formatı.';

/**
 * Downloads the stored list, non-object elements included, indented by two blanks; a stored text
 * that cannot be read as a list is handed over unchanged, so the backup keeps what storage holds.
 */
export function exportArchiveBackup(): Promise<DownloadOutcome> {
  const { elements, unreadableText } = readStoredArchive();
  const text = unreadableText ?? JSON.stringify(elements, null, 2);
  return downloadBlob(new Blob([text], { type: 'application/json' }), archiveBackupFileName(new Date()));
}

const recordTextMembers = ['id', 'date', 'type', 'title', 'badge', 'summary'] as const;

function isBackupData(data: unknown): boolean {
  if (data === undefined || data === null) return true;
  if (!isPlainObject(data)) return false;
  return Object.entries(data).every(([member, value]) => {
    // A non-finite density was written as null, so null reads as "no value" here.
    if (member === 'density') return value === null || typeof value === 'number';
    if (member === 'result') return value === null || isPlainObject(value);
    return typeof value === 'string';
  });
}

function isBackupRecord(element: unknown): boolean {
  return (
    isPlainObject(element) &&
    recordTextMembers.every((member) => typeof element[member] === 'string') &&
    isBackupData(element.data)
  );
}

/** The first element of each id stays; elements without a text id are never merged away. */
function keepFirstOfEachId(elements: unknown[]): unknown[] {
  const seen = new Set<string>();
  return elements.filter((element) => {
    if (!isPlainObject(element) || typeof element.id !== 'string') return true;
    if (seen.has(element.id)) return false;
    seen.add(element.id);
    return true;
  });
}

/**
 * Merges a backup file's records before the stored ones (the file wins on an equal id) and
 * returns how many elements the file holds. Refuses the file as a whole, storing nothing,
 * when it is not a list of well-formed records or the stored archive could not be kept.
 */
export async function importArchiveBackup(text: string): Promise<number> {
  try {
    // Windows editors start a UTF-8 file with a byte-order mark, which JSON does not allow.
    const parsed: unknown = JSON.parse(text.replace(/^\uFEFF/, ''));
    if (!Array.isArray(parsed) || !parsed.every(isBackupRecord)) {
      throw new Error(invalidArchiveFormatMessage);
    }
    return await changeStoredArchive((stored) =>
      // An empty file adds nothing; not writing keeps storage exactly as it was.
      parsed.length === 0
        ? { result: 0 }
        : { elements: keepFirstOfEachId([...parsed, ...stored.elements]), result: parsed.length },
    );
  } catch (error) {
    // The cause tells a file that is refused from a storage that cannot keep it.
    throw new Error(`Arşiv yükleme başarısız: ${errorText(error)}`, { cause: error });
  }
}
