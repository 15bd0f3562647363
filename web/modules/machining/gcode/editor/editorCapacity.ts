// How much text the editor holds. The browser lays out every line of a text area on each change
// (measured at 1360 × 860: about 11 µs a line in chromium, 20 µs in WebKitGTK; 10^6 lines freeze
// the page for 7 to 15 s), so a larger program is refused before it reaches the text area.

export const maxProgramLines = 150_000;
export const maxProgramChars = 4_000_000;
export const programTooLongToast = 'Program çok büyük: editör en fazla 150 bin satır ve 4 milyon karakter alabilir.';

/** True when the text is more than the editor holds; counts line feeds only as far as the limit. */
export function exceedsEditorCapacity(text: string): boolean {
  if (text.length > maxProgramChars) return true;
  let breaks = 0;
  for (let at = text.indexOf('\n'); at !== -1; at = text.indexOf('\n', at + 1)) {
    breaks += 1;
    if (breaks >= maxProgramLines) return true;
  }
  return false;
}
