import { describe, expect, it } from 'vitest';
import { exceedsEditorCapacity, maxProgramChars, maxProgramLines } from './editorCapacity';

describe('exceedsEditorCapacity', () => {
  it.each([
    ['the largest number of lines', maxProgramLines, maxProgramLines * 2, false],
    ['one line more', maxProgramLines + 1, maxProgramLines * 2, true],
    ['a million blank lines', 1_000_001, 1_000_000, false],
    ['the largest single line', 1, maxProgramChars, false],
    ['one character more', 1, maxProgramChars + 1, true],
    ['an empty text', 1, 0, false],
  ])('%s', (_, lines, chars, refused) => {
    expect(exceedsEditorCapacity(lines, chars)).toBe(refused);
  });
});
