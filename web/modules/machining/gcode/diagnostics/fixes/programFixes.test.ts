// The fixes read the words through the engine's scanner, so these run through the wasm build.
import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady } from '../../../../../engine';
import { findingColumns, type Finding } from '../testing/findings';
import { appendFeedToCuts, appendProgramEnd, insertSpindleStart } from './programFixes';

beforeAll(() => engineReady);

const feedError = (line: number): Finding => ['feed', line];
const spindleError = (line: number): Finding => ['spindle', line];
const strokeError = (line: number): Finding => ['stroke', line];

describe('appendFeedToCuts', () => {
  it.each([
    ['before the first ";"', 'G01 X10;FINISH', [feedError(1)], 'G01 X10 F750;FINISH'],
    ['at the end, trimmed', '  G01 X10  ', [feedError(1)], 'G01 X10 F750'],
    ['a zero F replaced', 'G01 X10 F0', [feedError(1)], 'G01 X10 F750'],
    ['a negative F replaced', 'G1X5F-20(KESME)', [feedError(1)], 'G1X5F750(KESME)'],
    ['a ";" inside a comment is not the cut', 'G01 X10 (A;B)', [feedError(1)], 'G01 X10 (A;B) F750'],
    [
      'G02 and G03 lines too',
      'G02 X10 Y0 R5\nG03 X0 Y0 R5',
      [feedError(1), feedError(2)],
      'G02 X10 Y0 R5 F750\nG03 X0 Y0 R5 F750',
    ],
    [
      'only the lines named; a line inheriting a valid feed stays',
      'G01 X10\nF300\nG01 X20\nG01 X30 F0',
      [feedError(1), feedError(4)],
      'G01 X10 F750\nF300\nG01 X20\nG01 X30 F750',
    ],
    ['CRLF input joined with LF', 'G90\r\nG01 X10\r\nM30', [feedError(2)], 'G90\nG01 X10 F750\nM30'],
    ['a word after wide characters', 'ÇEVRE 😀 G01 X10 F-5', [feedError(1)], 'ÇEVRE 😀 G01 X10 F750'],
  ])('%s', (_case, program, errors, expected) => {
    expect(appendFeedToCuts(program, findingColumns(errors))).toBe(expected);
  });

  it.each([
    ['no feed error', 'G01 X10 F500', [strokeError(1)]],
    ['a named line past the end', 'G01 X10', [feedError(7)]],
  ])('changes nothing with %s', (_case, program, errors) => {
    expect(appendFeedToCuts(program, findingColumns(errors))).toBeNull();
  });
});

describe('insertSpindleStart', () => {
  it('inserts before the first line named by a spindle error, not before the first G01', () => {
    const program = 'G01 X0 F100\nM05\nG00 Z5\nG01 X10';
    // Line 1 cuts with the spindle running in this fixture's story; only line 4 is named.
    expect(insertSpindleStart(program, findingColumns([spindleError(4)]))).toBe(
      'G01 X0 F100\nM05\nG00 Z5\nS2800 M03\nG01 X10',
    );
  });

  it('reads CRLF lines and joins with LF', () => {
    expect(insertSpindleStart('G90\r\nG01 X10 F100', findingColumns([spindleError(2)]))).toBe(
      'G90\nS2800 M03\nG01 X10 F100',
    );
  });

  it.each([
    ['no spindle error', 'G01 X10', [feedError(1)]],
    [
      'the line already before the cut (S0 on the cut keeps the error)',
      'S2800 M03\nG01 X10 S0 F100',
      [spindleError(2)],
    ],
    ['the named line is the same text', 'G90\ns2800 m03 ', [spindleError(2)]],
  ])('changes nothing with %s', (_case, program, errors) => {
    expect(insertSpindleStart(program, findingColumns(errors))).toBeNull();
  });
});

describe('appendProgramEnd', () => {
  it.each([
    ['trailing blank lines and spaces', 'G00 X0\nG01 X5 F100\n\n  \n', 'G00 X0\nG01 X5 F100\nM30'],
    ['CRLF input', '\r\nG00 X0\r\nM05\r\n', 'G00 X0\nM05\nM30'],
    ['a one-line program', 'G00 X1', 'G00 X1\nM30'],
  ])('%s', (_case, program, expected) => {
    expect(appendProgramEnd(program)).toBe(expected);
  });
});
