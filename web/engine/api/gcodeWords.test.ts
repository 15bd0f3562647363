// Word places through the WebAssembly build: string indices of the JavaScript line, whatever
// characters stand before a word.
import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady, gcodeLineWords } from '../index';

beforeAll(() => engineReady);

const placed = (line: string) => {
  const { words, codeEnd } = gcodeLineWords(line);
  return { words: words.map((w) => [w.letter, w.value, line.slice(w.start, w.end)]), codeEnd };
};

describe('gcodeLineWords', () => {
  it.each<[string, string, Array<[string, number, string]>, number]>([
    [
      'words and a ";" tail',
      'G01 X10;FINISH',
      [
        ['G', 1, 'G01'],
        ['X', 10, 'X10'],
      ],
      7,
    ],
    [
      'lower case, a comment after the last word',
      'g1x5f-20(KESME)',
      [
        ['G', 1, 'g1'],
        ['X', 5, 'x5'],
        ['F', -20, 'f-20'],
      ],
      15,
    ],
    [
      'a ";" inside a comment',
      'G01 X10 (A;B)',
      [
        ['G', 1, 'G01'],
        ['X', 10, 'X10'],
      ],
      13,
    ],
    ['two-byte characters before a word', 'ÇİZ é G1', [['G', 1, 'G1']], 8],
    [
      'an astral character (two string units)',
      '😀X5 Y1',
      [
        ['X', 5, 'X5'],
        ['Y', 1, 'Y1'],
      ],
      7,
    ],
    ['a lone surrogate', '\uD800X5', [['X', 5, 'X5']], 3],
    [
      'ﬅ upper-cases to ST: a T word',
      'ﬅ5 M6',
      [
        ['T', 5, 'ﬅ5'],
        ['M', 6, 'M6'],
      ],
      5,
    ],
    ['no words', '(YALNIZ YORUM)', [], 14],
    [
      'a line longer than the buffer held so far',
      `X1${' '.repeat(5000)}ÇY2`,
      [
        ['X', 1, 'X1'],
        ['Y', 2, 'Y2'],
      ],
      5005,
    ],
  ])('%s', (_case, line, words, codeEnd) => {
    expect(placed(line)).toEqual({ words, codeEnd });
  });
});
