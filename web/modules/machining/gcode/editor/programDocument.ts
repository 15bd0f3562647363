// The program as the editor holds it: a document of lines, turned into one string only when the
// whole text is needed (analysis, fixes, program.nc), once per document.
import {
  documentFromString,
  documentString,
  emptyDocument,
  type TextDocument,
} from '../../../../shell/ui/textEditor/textDocument';

export type ProgramDocument = TextDocument;

export const emptyProgram = emptyDocument;

/** CR and CRLF break lines as LF does, as in a text area. */
export const programFromString: (text: string) => ProgramDocument = documentFromString;

/** The program's text with LF line breaks; made once per document. */
export const programString: (doc: ProgramDocument) => string = documentString;
