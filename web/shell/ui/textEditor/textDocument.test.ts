import { describe, expect, it } from 'vitest';
import { documentFromString, documentString, knowDocumentString } from './textDocument';

describe('knowDocumentString', () => {
  it.each([
    ['the whole document', 'G00 X1\nM30', 'G00 X1\nM30', true],
    ['a paste into a longer document', 'G00 X1\nG00 X2\nM30', 'G00 X2\n', false],
    ['CR LF breaks, which the document turns into LF', 'G00 X1\nM30\n', 'G00 X1\r\nM30', false],
    ['a text of the same length but other line breaks', 'G00 X1\nM30', 'G00 X1\rM30', false],
  ])('%s', (_, documentText, pasted, used) => {
    const doc = documentFromString(documentText);
    knowDocumentString(doc, pasted);
    expect(documentString(doc)).toBe(documentText);
    expect(documentString(doc) === pasted).toBe(used);
  });
});
