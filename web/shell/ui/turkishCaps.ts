// Captions in capitals: Latin letters take the Turkish rules (i → İ, ı → I), while Greek letters
// and the micro sign keep their case, because in a caption they are symbols: σ is a standard
// deviation where Σ would be a sum, and µ (micro) must not turn into the Greek capital Μ.

const keepsItsCase = /[\u00B5\u0370-\u03FF\u1F00-\u1FFF]/u;

/** `text` upper-cased for a caption, with the Greek symbols left as they are. */
export function turkishCaps(text: string): string {
  let caps = '';
  for (const character of text) {
    caps += keepsItsCase.test(character) ? character : character.toLocaleUpperCase('tr-TR');
  }
  return caps;
}
