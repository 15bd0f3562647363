import type { ThemeId } from './themeId';

/** Replaces the whole class list of the html element, so no stale theme class can linger. */
export function applyThemeClass(theme: ThemeId): void {
  document.documentElement.className = theme;
}
