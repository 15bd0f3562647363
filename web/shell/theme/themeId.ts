/** Class of the html element; selects one set of the colour variables in web/styles/themes.css. */
export type ThemeId = 'theme-navy' | 'theme-black' | 'theme-light';

export const defaultThemeId: ThemeId = 'theme-navy';

const themeIds: readonly ThemeId[] = ['theme-navy', 'theme-black', 'theme-light'];

export function isThemeId(value: unknown): value is ThemeId {
  return typeof value === 'string' && (themeIds as readonly string[]).includes(value);
}
