import { defaultThemeId, isThemeId, type ThemeId } from '../theme/themeId';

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

/** Stores the id as bare text (not JSON). Throws when storage refuses the write. */
export function writeTheme(theme: ThemeId): void {
  localStorage.setItem(themeStorageKey, theme);
}
