// Reading and writing the stored archive text. Every helper reads afresh and writes the whole list.
import { downloadBlob } from '../download';
import { oneAfterAnother } from '../oneAfterAnother';
import { toast } from '../toast';
import { archiveRescueFileName } from './archiveBackupFileName';
import type { ArchiveRecord } from './archiveTypes';
import { assureStorageKeeps, writeAndReadBack } from './storageHealth';
import { StorageRefusal } from './storageRefusal';

export const archiveStorageKey = 'hlv_archive_projects_v2';

/** The stored list as parsed, with every element kept, and a text that could not be read as one. */
export interface StoredArchive {
  elements: unknown[];
  unreadableText?: string;
}

export function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function readStoredArchive(): StoredArchive {
  let text: string | null;
  try {
    text = localStorage.getItem(archiveStorageKey);
  } catch (error) {
    console.error('Arşiv okuma hatası:', error);
    return { elements: [] };
  }
  if (text === null || text === '') return { elements: [] };
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch (error) {
    console.error('Arşiv okuma hatası:', error);
    return { elements: [], unreadableText: text };
  }
  return Array.isArray(parsed) ? { elements: parsed } : { elements: [], unreadableText: text };
}

// The unreadable text whose rescue file has landed during this page: not downloaded again.
let rescued: { text: string; fileName: string } | undefined;

/**
 * The archive as the archive view shows it, whether the stored text could not be read at all, and
 * the rescue file that holds that text once it landed during this page.
 */
export interface ShownArchive {
  records: ArchiveRecord[];
  unreadable: boolean;
  rescueFile?: string;
}

/**
 * The archive as the views see it: elements that are not objects are left out here, but stay
 * in the stored text and in the backup file.
 */
export function loadShownArchive(): ShownArchive {
  const { elements, unreadableText } = readStoredArchive();
  const records = elements.filter(isPlainObject) as unknown as ArchiveRecord[];
  if (unreadableText === undefined) return { records, unreadable: false };
  return { records, unreadable: true, rescueFile: unreadableText === rescued?.text ? rescued.fileName : undefined };
}

export const loadArchive = (): ArchiveRecord[] => loadShownArchive().records;

export const unreadableArchiveNotRescuedMessage = 'mevcut arşiv okunamadı ve yedeği kaydedilemedi.';

/** One change of the stored list: the elements to write (none: nothing is written) and the helper's result. */
export interface ArchiveChange<T> {
  elements?: unknown[];
  result: T;
}

// Changes run one after another: a change waiting for its rescue copy must not let another one
// read the same unreadable text and write over the first.
const afterEarlierChanges = oneAfterAnother();

/**
 * Reads the stored list, lets `change` build the new one and writes it once the host says it can
 * be kept. A stored text that could not be read is saved as a rescue file first and overwritten
 * only once that file landed. Every refusal is a StorageRefusal with its Turkish reason, and
 * leaves the stored text as it was.
 */
export function changeStoredArchive<T>(change: (stored: StoredArchive) => ArchiveChange<T>): Promise<T> {
  return afterEarlierChanges(async () => {
    const stored = readStoredArchive();
    const changed = change(stored);
    if (changed.elements === undefined) return changed.result;
    // JSON.stringify gives the stored form: compact, members in build order, non-ASCII as is,
    // null for non-finite numbers, undefined members left out.
    const text = JSON.stringify(changed.elements);
    await assureStorageKeeps(text.length);
    if (stored.unreadableText !== undefined) await rescueUnreadableArchive(stored.unreadableText);
    await writeAndReadBack(archiveStorageKey, text);
    rescued = undefined;
    return changed.result;
  });
}

// The rescue file holds the stored text as it was, which is not a backup "Yedek Yükle" takes: it
// has a name of its own, and its toast says what it is. Resolves with why it did not land, if so.
async function saveRescueFile(text: string, toastText: (fileName: string) => string): Promise<string | undefined> {
  if (text === rescued?.text) return undefined;
  const outcome = await downloadBlob(new Blob([text], { type: 'application/json' }), archiveRescueFileName(new Date()));
  if (!outcome.saved) {
    console.error('Okunamayan arşivin kurtarma dosyası kaydedilemedi:', outcome.reason);
    return outcome.reason;
  }
  rescued = { text, fileName: outcome.fileName };
  console.warn('Okunamayan arşiv metni kurtarma dosyası olarak kaydedildi:', outcome.fileName);
  toast.info(toastText(outcome.fileName));
  return undefined;
}

async function rescueUnreadableArchive(text: string): Promise<void> {
  const failure = await saveRescueFile(
    text,
    (fileName) => `Okunamayan eski arşiv, üzerine yazılmadan önce kurtarma dosyası olarak indirildi: ${fileName}`,
  );
  if (failure !== undefined) throw new StorageRefusal(unreadableArchiveNotRescuedMessage);
}

/**
 * At start-up: a stored archive that cannot be read is saved as a rescue file at once and said
 * so, not only before the first change writes over it. It stays in storage until then.
 */
export function rescueUnreadableArchiveAtStart(): Promise<void> {
  return afterEarlierChanges(async () => {
    const { unreadableText } = readStoredArchive();
    if (unreadableText === undefined) return;
    const failure = await saveRescueFile(
      unreadableText,
      (fileName) => `Kayıtlı arşiv okunamıyor; içeriği kurtarma dosyası olarak indirildi: ${fileName}`,
    );
    if (failure !== undefined) toast.error(`Kayıtlı arşiv okunamıyor ve kurtarma dosyası kaydedilemedi: ${failure}`);
  });
}
