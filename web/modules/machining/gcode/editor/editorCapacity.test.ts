import { describe, expect, it } from 'vitest';
import { exceedsEditorCapacity, maxProgramChars, maxProgramLines } from './editorCapacity';

describe('exceedsEditorCapacity', () => {
  it.each([
    ['the largest number of lines', 'X1\n'.repeat(maxProgramLines - 1) + 'M30', false],
    ['one line more', 'X1\n'.repeat(maxProgramLines) + 'M30', true],
    ['a million blank lines', '\n'.repeat(1_000_000), true],
    ['the largest single line', 'X'.repeat(maxProgramChars), false],
    ['one character more', 'X'.repeat(maxProgramChars + 1), true],
    ['an empty text', '', false],
  ])('%s', (_, text, refused) => {
    expect(exceedsEditorCapacity(text)).toBe(refused);
  });
});
