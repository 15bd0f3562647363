import { defaultThemeId, isThemeId, type ThemeId } from '../theme/themeId';
import { assureStorageKeeps, writeAndReadBack } from './storageHealth';

export const themeStorageKey = 'hlv_theme';

/** The stored theme when it is exactly a known id; navy for anything else, unreadable storage included. */
export function loadTheme(): ThemeId {
  try {
    const stored = localStorage.getItem(themeStorageKey);
    return isThemeId(stored) ? stored : defaultThemeId;
  } catch {
    return defaultThemeId;
  }
}

/**
 * Stores the id as bare text (not JSON) once the host says this change can be kept, and reads it
 * back. Rejects with a StorageRefusal, having written nothing the engine keeps, when it cannot.
 */
export async function writeTheme(theme: ThemeId): Promise<void> {
  await assureStorageKeeps(theme.length);
  await writeAndReadBack(themeStorageKey, theme);
}
