import { afterEach, describe, expect, it, vi } from 'vitest';
import { loadTheme, themeStorageKey } from './themeStorage';

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('loadTheme', () => {
  it.each([
    ['absent', null, 'theme-navy'],
    ['empty text', '', 'theme-navy'],
    ['unrecognised class', 'theme-solarized', 'theme-navy'],
    ['blank before the id', ' theme-light', 'theme-navy'],
    ['blank after the id', 'theme-light ', 'theme-navy'],
    ['JSON-quoted id', '"theme-light"', 'theme-navy'],
    ['other case', 'Theme-Light', 'theme-navy'],
    ['exactly light', 'theme-light', 'theme-light'],
    ['exactly black', 'theme-black', 'theme-black'],
    ['exactly navy', 'theme-navy', 'theme-navy'],
  ])('%s gives the stored id or navy', (_case, stored, expected) => {
    if (stored !== null) localStorage.setItem(themeStorageKey, stored);
    expect(loadTheme()).toBe(expected);
  });

  it('gives navy when storage cannot be read', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    expect(loadTheme()).toBe('theme-navy');
  });
});
