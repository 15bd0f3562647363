// Turns the findings of one analysis into the cards of the diagnostics panel.
import {
  fixedTitle,
  fixedWhy,
  fixLabel,
  fixOfKind,
  howToFix,
  idPrefix,
  toolLengthTexts,
  type FixId,
} from './diagnosticTexts';
import { kindAt, type AnalysisFindings, type FindingKind } from './findingLists';
import { splitProgramLines } from './fixes/programLines';
import { toolLengthInsert, type ToolLengthInsert } from './fixes/toolLengthComp';

export interface GcodeDiagnostic {
  id: string;
  type: 'error' | 'warning';
  title: string;
  why: string;
  howToFix: string;
  fixLabel?: string;
  /** Which auto-fix the card's button applies. */
  fixId?: FixId;
}

/** The cards in order; each is built when asked for, as a program can give a message per line. */
export interface DiagnosticList {
  readonly length: number;
  at(position: number): GcodeDiagnostic;
}

/** The texts of a card; the compensation card names the offset its fix would insert, and has no fix without one. */
function cardTexts(kind: FindingKind, message: string, insertOfProgram: () => ToolLengthInsert | null) {
  const fixed = { why: fixedWhy[kind] ?? message, howToFix: howToFix[kind] };
  const fixId = fixOfKind[kind];
  if (fixId === undefined) return fixed;
  if (fixId !== 'toolLength') return { ...fixed, fixLabel: fixLabel[fixId], fixId };
  const insert = insertOfProgram();
  if (insert === null) return fixed;
  const { why, howToFix: remedy, fixLabel: label } = toolLengthTexts(insert);
  return { why, howToFix: remedy, fixLabel: label, fixId };
}

function card(
  kind: FindingKind,
  type: GcodeDiagnostic['type'],
  message: string,
  line: number,
  index: number,
  insertOfProgram: () => ToolLengthInsert | null,
): GcodeDiagnostic {
  return {
    id: `${idPrefix[kind]}${index}`,
    type,
    title: kind === 'stroke' ? `Satır ${line}: Eksen Strok Aşımı` : fixedTitle[kind]!,
    ...cardTexts(kind, message, insertOfProgram),
  };
}

/**
 * Errors first, then warnings, each in its list's order; the id ends with the index in that list.
 * `programText` is the analysed program, read (once) only for a compensation card.
 */
export function buildDiagnostics(
  { errors, warnings, errorFindings, warningFindings }: AnalysisFindings,
  programText: string,
): DiagnosticList {
  let insert: ToolLengthInsert | null | undefined;
  const insertOfProgram = () =>
    insert === undefined ? (insert = toolLengthInsert(splitProgramLines(programText))) : insert;
  return {
    length: errors.length + warnings.length,
    at(position) {
      if (position < errors.length) {
        return card(
          kindAt(errorFindings, position),
          'error',
          errors[position],
          errorFindings.lineNumbers[position],
          position,
          insertOfProgram,
        );
      }
      const index = position - errors.length;
      return card(
        kindAt(warningFindings, index),
        'warning',
        warnings[index],
        warningFindings.lineNumbers[index],
        index,
        insertOfProgram,
      );
    },
  };
}
