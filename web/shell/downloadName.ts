// The page's own rule for a suggested download name; the host applies its own on top.

/**
 * C0 and C1 control characters, DEL, zero-width characters and direction marks (U+200B–U+200F),
 * the line and paragraph separators (U+2028, U+2029), the bidi controls that reorder a name on
 * screen, and U+FEFF.
 */
const unsafeCharacters = /[\u0000-\u001F\u007F-\u009F\u200B-\u200F\u2028-\u202E\u2066-\u2069\uFEFF]/g;
/** A surrogate without its partner cannot be written as UTF-8. */
const loneSurrogates = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

export const blankDownloadName = 'indirme';

/**
 * Each control character, line or paragraph separator, zero-width character, bidi control and
 * lone surrogate becomes "_" (a line break in a name makes the web view drop the download;
 * "\u202Efdp.exe" would show as "exe.pdf"); a name of only blanks becomes "indirme". Everything
 * else, the extension included, stays as given.
 */
export function safeDownloadName(name: string): string {
  const safe = name.replace(unsafeCharacters, '_').replace(loneSurrogates, '_');
  return safe.trim() === '' ? blankDownloadName : safe;
}
