// Turns the findings of one analysis into the cards of the diagnostics panel.
import { fixedTitle, fixedWhy, fixLabel, fixOfKind, howToFix, idPrefix, type FixId } from './diagnosticTexts';
import { kindAt, type AnalysisFindings, type FindingKind } from './findingLists';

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

function card(
  kind: FindingKind,
  type: GcodeDiagnostic['type'],
  message: string,
  line: number,
  index: number,
): GcodeDiagnostic {
  const fixId = fixOfKind[kind];
  return {
    id: `${idPrefix[kind]}${index}`,
    type,
    title: kind === 'stroke' ? `Satır ${line}: Eksen Strok Aşımı` : fixedTitle[kind]!,
    why: fixedWhy[kind] ?? message,
    howToFix: howToFix[kind],
    ...(fixId ? { fixLabel: fixLabel[fixId], fixId } : {}),
  };
}

/** Errors first, then warnings, each in its list's order; the id ends with the index in that list. */
export function buildDiagnostics({
  errors,
  warnings,
  errorFindings,
  warningFindings,
}: AnalysisFindings): DiagnosticList {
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
        );
      }
      const index = position - errors.length;
      return card(
        kindAt(warningFindings, index),
        'warning',
        warnings[index],
        warningFindings.lineNumbers[index],
        index,
      );
    },
  };
}
