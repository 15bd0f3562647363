// Reading and writing the stored archive text. Every helper reads afresh and writes the whole list.
import { downloadBlob } from '../download';
import { archiveBackupFileName } from './archiveBackupFileName';
import type { ArchiveRecord } from './archiveTypes';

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

/**
 * The archive as the views see it: elements that are not objects are left out here, but stay
 * in the stored text and in the backup file.
 */
export function loadArchive(): ArchiveRecord[] {
  return readStoredArchive().elements.filter(isPlainObject) as unknown as ArchiveRecord[];
}

/**
 * Writes the list in place of what `previous` was read from. A stored text that could not be
 * read is downloaded unchanged first, so the write never destroys the user's only copy.
 */
export function writeStoredArchive(elements: unknown[], previous: StoredArchive): void {
  if (previous.unreadableText !== undefined) rescueUnreadableArchive(previous.unreadableText);
  // JSON.stringify gives the stored form: compact, members in build order, non-ASCII as is,
  // null for non-finite numbers, undefined members left out.
  localStorage.setItem(archiveStorageKey, JSON.stringify(elements));
}

function rescueUnreadableArchive(text: string): void {
  const fileName = archiveBackupFileName(new Date());
  console.warn('Okunamayan arşiv metni üzerine yazılmadan önce indirildi:', fileName);
  downloadBlob(new Blob([text], { type: 'application/json' }), fileName);
}
