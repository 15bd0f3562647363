// The tool-length fix reads tool lines through the engine's scanner and tool ids, so these run
// through the wasm build.
import { beforeAll, describe, expect, it } from 'vitest';
import { engineReady } from '../../../../../engine';
import { insertToolLengthComp, lengthOffsetLine } from './toolLengthComp';

beforeAll(() => engineReady);

describe('insertToolLengthComp', () => {
  it.each([
    [
      'after the first T01 line; a T01 in a comment does not count',
      'O1 (T01 T02)\nG90\nT01 M06\nS1000 M03',
      'O1 (T01 T02)\nG90\nT01 M06\nG43 H01\nS1000 M03',
      'G43 H01',
    ],
    ['T1 reads as T01', 'T1 M6\nM30', 'T1 M6\nG43 H01\nM30', 'G43 H01'],
    ['T4 takes its own offset, H04', 'T4 M6\nG00 Z5\nM30', 'T4 M6\nG43 H04\nG00 Z5\nM30', 'G43 H04'],
    ['T04 likewise', 'T04 M06\nM30', 'T04 M06\nG43 H04\nM30', 'G43 H04'],
    ['M6 before the T word', 'M6 T4\nM30', 'M6 T4\nG43 H04\nM30', 'G43 H04'],
    ['T12 and T105 keep their digits', 'T12 M6\nT105 M6', 'T12 M6\nG43 H12\nT105 M6', 'G43 H12'],
    ['a tool number rounds as the analysis rounds it', 'T3.6 M6', 'T3.6 M6\nG43 H04', 'G43 H04'],
    [
      'T0 (no tool in the spindle) takes no offset: the next tool line does',
      'T0 M6\nT7 M6\nM30',
      'T0 M6\nT7 M6\nG43 H07\nM30',
      'G43 H07',
    ],
    [
      'skips a tool line already followed by G43 and takes the next tool',
      'T01 M06\nG43 H01\nG49\nT02 M06\nM30',
      'T01 M06\nG43 H01\nG49\nT02 M06\nG43 H02\nM30',
      'G43 H02',
    ],
    ['no tool line at all: "G43 H01" first', 'G00 X0\nM30', 'G43 H01\nG00 X0\nM30', 'G43 H01'],
    [
      'a T word too large to name a tool makes no tool line',
      'T10000000000000000000000000 M06\nM30',
      'G43 H01\nT10000000000000000000000000 M06\nM30',
      'G43 H01',
    ],
    ['CRLF input joined with LF', 'T5 M06\r\nM30', 'T5 M06\nG43 H05\nM30', 'G43 H05'],
  ])('%s', (_case, program, expected, inserted) => {
    const fixed = insertToolLengthComp(program);
    expect(fixed?.text).toBe(expected);
    expect(fixed?.insert.line).toBe(inserted);
  });

  it.each([
    ['a later G49 would keep the warning', 'T01 M06\nG00 X0\nG49\nM30'],
    ['G43 on the tool line itself', 'T01 M06 G43 H01\nG49\nM30'],
    ['only T0', 'T0 M6\nM30'],
  ])('changes nothing with %s', (_case, program) => {
    expect(insertToolLengthComp(program)).toBeNull();
  });
});

describe('lengthOffsetLine', () => {
  it.each([
    ['T01', 'G43 H01'],
    ['T04', 'G43 H04'],
    ['T105', 'G43 H105'],
    ['T00', null],
    ['T-3', null],
  ])('%s gives %s', (tool, line) => {
    expect(lengthOffsetLine(tool)).toBe(line);
  });
});
