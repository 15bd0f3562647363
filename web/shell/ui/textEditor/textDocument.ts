// A text as the editor holds it: a tree of lines, read line by line and turned into one string
// only where the whole text is needed, once per document.
import { Text } from '@codemirror/state';

/** The editor's document; outside this folder the library is known only under this name. */
export type TextDocument = Text;

export const emptyDocument = Text.empty;

/** CR and CRLF break lines as LF does, as in a text area; the document joins lines with LF. */
export function documentFromString(text: string): TextDocument {
  return Text.of(text.split(/\r\n?|\n/));
}

/** A document of these lines (none: the empty document); no line may hold a line break. */
export function documentFromLines(lines: readonly string[]): TextDocument {
  return lines.length === 0 ? Text.empty : Text.of(lines);
}

/** Every line of the document, in order, without the line breaks. */
export function documentLines(doc: TextDocument): Iterable<string> {
  return doc.iterLines();
}

const strings = new WeakMap<TextDocument, string>();

/** The document's text with LF line breaks; made once per document. */
export function documentString(doc: TextDocument): string {
  let text = strings.get(doc);
  if (text === undefined) {
    text = doc.toString();
    strings.set(doc, text);
  }
  return text;
}

/**
 * Records `text` as the document's text when it is exactly that (a paste that became the whole
 * document): joining a million lines again costs 0.15–0.3 s.
 */
export function knowDocumentString(doc: TextDocument, text: string): void {
  if (!strings.has(doc) && doc.length === text.length && !text.includes('\r')) strings.set(doc, text);
}

/** Whether two documents hold the same text (the same document at once, else line by line). */
export function sameDocument(a: TextDocument, b: TextDocument): boolean {
  return a === b || a.eq(b);
}
