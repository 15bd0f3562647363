// The page's own rule for a suggested download name; the host applies its own on top.

/**
 * The control characters (C0, DEL, C1), the line and paragraph separators, every format character
 * (general category Cf: zero-width characters, direction marks, bidi controls, the soft hyphen,
 * tags...) and the other characters Unicode marks as default-ignorable (fillers, variation
 * selectors): each is invisible or changes the text around it. The host turns the same ones into
 * "_" (src/host/download_name.cpp).
 */
const hiddenCharacters =
  /[\u0000-\u001F\u007F-\u009F\u00AD\u034F\u0600-\u0605\u061C\u06DD\u070F\u0890\u0891\u08E2\u115F\u1160\u17B4\u17B5\u180B-\u180F\u200B-\u200F\u2028-\u202E\u2060-\u206F\u3164\uFE00-\uFE0F\uFEFF\uFFA0\uFFF0-\uFFFB\u{110BD}\u{110CD}\u{13430}-\u{1343F}\u{1BCA0}-\u{1BCA3}\u{1D173}-\u{1D17A}\u{E0000}-\u{E0FFF}]/gu;
/** A surrogate without its partner cannot be written as UTF-8. */
const loneSurrogates = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

export const blankDownloadName = 'indirme';

/**
 * Each hidden character and lone surrogate becomes "_" (two names that look alike could differ; a
 * line break in a name makes the web view drop the download; "\u202Efdp.exe" would show as
 * "exe.pdf"); a name of only blanks becomes "indirme". Everything else, the extension included,
 * stays as given.
 */
export function safeDownloadName(name: string): string {
  const safe = name.replace(hiddenCharacters, '_').replace(loneSurrogates, '_');
  return safe.trim() === '' ? blankDownloadName : safe;
}
