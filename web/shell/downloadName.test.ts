import { describe, expect, it } from 'vitest';
import hiddenTable from '../../tests/cases/download_name_hidden_characters.json';
import { safeDownloadName } from './downloadName';

describe('safeDownloadName', () => {
  it.each([
    ['spc_kalite_raporu_Flanş 50/60.pdf', 'spc_kalite_raporu_Flanş 50/60.pdf'],
    ['teklif\r\nmektubu.pdf', 'teklif__mektubu.pdf'],
    ['a\u0000b\u001F\u007F\u0085\u009F.png', 'a_b____.png'],
    ['\u202Efdp.exe', '_fdp.exe'],
    ['x\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069.pdf', 'x________.pdf'],
    ['\u2029\u2070.pdf', '_\u2070.pdf'],
    ['\u2027\u2028x.pdf', '\u2027_x.pdf'],
    ['a\u200Ab\u200B\u200C\u200D\u200E\u200F.pdf', 'a\u200Ab_____.pdf'],
    ['\uFEFFrapor\uFEFC.pdf', '_rapor\uFEFC.pdf'],
    ['rapor\u00AD\u061C\u2060\u180E\u{E0001}\u{E0041}\u{E007F}.pdf', 'rapor_______.pdf'],
    ['\u2028', '_'],
    ['parça\uD800.pdf', 'parça_.pdf'],
    ['\uDC00ad\uD83D\uDE00.png', '_ad\uD83D\uDE00.png'],
    ['   ', 'indirme'],
    ['', 'indirme'],
    [' \u00A0 ', 'indirme'],
  ])('makes %j into %j', (name, safe) => {
    expect(safeDownloadName(name)).toBe(safe);
  });
});

// The host's test reads the same table, so the page and the host hide the same characters.
describe('the hidden characters of a download name', () => {
  const ranges = hiddenTable.hidden.map((entry) => {
    const [first, last = first] = entry.split('-').map((hex) => Number.parseInt(hex, 16));
    return { first, last };
  });
  const isListed = (codePoint: number) => ranges.some(({ first, last }) => codePoint >= first && codePoint <= last);
  const hex = (codePoint: number) => `U+${codePoint.toString(16).toUpperCase().padStart(4, '0')}`;
  /** Every code point but the surrogates, in order, each as `standIn` gives it, as one text. */
  const everyCodePoint = (standIn: (codePoint: number) => number = (codePoint) => codePoint) => {
    const chunks: string[] = [];
    for (let start = 0; start < 0x110000; start += 0x1000) {
      const chunk: number[] = [];
      for (let codePoint = start; codePoint < start + 0x1000; codePoint++) {
        if (codePoint < 0xd800 || codePoint > 0xdfff) chunk.push(standIn(codePoint));
      }
      chunks.push(String.fromCodePoint(...chunk));
    }
    return chunks.join('');
  };

  it('are exactly the listed ones: each becomes "_", every other character stays', () => {
    const safe = safeDownloadName(everyCodePoint());
    const expected = everyCodePoint((codePoint) => (isListed(codePoint) ? 0x5f : codePoint));
    if (safe === expected) return;
    const [got, wanted] = [Array.from(safe), Array.from(expected)];
    const wrong = Array.from(everyCodePoint()).filter((_, at) => got[at] !== wanted[at]);
    expect(wrong.map((character) => hex(character.codePointAt(0)!))).toEqual([]);
  });

  it('cover every control, separator, format and default-ignorable character this runtime knows', () => {
    // A runtime with older Unicode data knows fewer of them, so the list may hold more.
    const invisible = /[\p{Cc}\p{Cf}\p{Zl}\p{Zp}\p{Default_Ignorable_Code_Point}]/gu;
    const known = Array.from(everyCodePoint().matchAll(invisible), ([character]) => character.codePointAt(0)!);
    expect(known.filter((codePoint) => !isListed(codePoint)).map(hex)).toEqual([]);
  });
});
