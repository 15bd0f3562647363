import { defaultThemeId, isThemeId, type ThemeId } from '../theme/themeId';
import { writeStoredText } from './storageHealth';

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

/** Stores the id as bare text (not JSON). Throws a StorageRefusal when it cannot be kept. */
export function writeTheme(theme: ThemeId): void {
  writeStoredText(themeStorageKey, theme);
}
