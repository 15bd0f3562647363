// The program as the editor holds it: a document of lines, turned into one string only when the
// whole text is needed (analysis, fixes, program.nc), once per document.
import { Text } from '@codemirror/state';

/** The editor's document; outside editor/ the library is known only under this name. */
export type ProgramDocument = Text;

export const emptyProgram = Text.empty;

/** CR and CRLF break lines as LF does, as in a text area; the document joins lines with LF. */
export function programFromString(text: string): ProgramDocument {
  return Text.of(text.split(/\r\n?|\n/));
}

const strings = new WeakMap<ProgramDocument, string>();

/** The program's text with LF line breaks; made once per document. */
export function programString(doc: ProgramDocument): string {
  let text = strings.get(doc);
  if (text === undefined) {
    text = doc.toString();
    strings.set(doc, text);
  }
  return text;
}
