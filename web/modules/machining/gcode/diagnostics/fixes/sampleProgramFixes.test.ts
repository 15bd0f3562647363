// The fixes against the real analysis: a sample program with a line removed gets its cards,
// the fix puts the line back where it belongs, and the cards are gone.
import { beforeAll, describe, expect, it } from 'vitest';
import { analyzeGcode, engineReady } from '../../../../../engine';
import { sampleProgramMultiTool, sampleProgramSingleTool } from '../../samplePrograms';
import type { FixId } from '../diagnosticTexts';
import { allCards } from '../testing/allCards';
import { applyProgramFix } from './applyProgramFix';

beforeAll(() => engineReady);

const withoutLines = (program: string, ...lineNumbers: number[]) =>
  program
    .split('\n')
    .filter((_, index) => !lineNumbers.includes(index + 1))
    .join('\n');

const cardIds = (program: string) => {
  return allCards(analyzeGcode(program), program).map((card) => card.id.replace(/\d+$/, ''));
};

describe('fixes on the sample programs', () => {
  it.each<[string, string, FixId, string, number, string]>([
    [
      'single tool without "S2800 M03"',
      withoutLines(sampleProgramSingleTool, 5),
      'spindleStart',
      'err_spindle_',
      7,
      'S2800 M03',
    ],
    [
      'multi tool without its G43 lines',
      withoutLines(sampleProgramMultiTool, 6, 19, 32),
      'toolLength',
      'warn_g43_',
      6,
      'G43 H01',
    ],
    ['single tool without "M30"', withoutLines(sampleProgramSingleTool, 15), 'programEnd', 'warn_m30_', 15, 'M30'],
    ['multi tool without "M30"', withoutLines(sampleProgramMultiTool, 42), 'programEnd', 'warn_m30_', 42, 'M30'],
  ])('%s', (_case, broken, fixId, cardKind, fixedLine, fixedText) => {
    const before = cardIds(broken);
    expect(before).toContain(cardKind);
    const fixed = applyProgramFix(fixId, broken, analyzeGcode(broken).errorFindings)!.text;
    expect(fixed.split('\n')[fixedLine - 1]).toBe(fixedText);
    expect(cardIds(fixed)).toEqual([]);
  });

  it('gives five spindle cards for lines 7 to 11 when the spindle line is missing', () => {
    const program = withoutLines(sampleProgramSingleTool, 5);
    const analysis = analyzeGcode(program);
    expect([...analysis.errorFindings.lineNumbers]).toEqual([7, 8, 9, 10, 11]);
    expect(allCards(analysis, program).map((card) => card.id)).toEqual([
      'err_spindle_0',
      'err_spindle_1',
      'err_spindle_2',
      'err_spindle_3',
      'err_spindle_4',
    ]);
  });

  it('adds F750 where the feed is missing and leaves lines with an inherited feed alone', () => {
    const broken = 'S1000 M03\nG01 X10\nG01 X10 Y5 F0\nG01 X20 F300\nG01 X30\nM30';
    const fixed = applyProgramFix('feed', broken, analyzeGcode(broken).errorFindings)!.text;
    expect(fixed).toBe('S1000 M03\nG01 X10 F750\nG01 X10 Y5 F750\nG01 X20 F300\nG01 X30\nM30');
    expect(cardIds(fixed)).toEqual([]);
  });

  it('changes nothing once the feed is in place, and nothing for a healthy program', () => {
    const healthy = analyzeGcode(sampleProgramSingleTool).errorFindings;
    expect(applyProgramFix('feed', sampleProgramSingleTool, healthy)).toBeNull();
    expect(applyProgramFix('spindleStart', sampleProgramSingleTool, healthy)).toBeNull();
  });
});
