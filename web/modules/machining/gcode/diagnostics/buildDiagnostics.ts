// Turns the findings of one analysis into the cards of the diagnostics panel.
import { fixedTitle, fixedWhy, fixLabel, fixOfKind, howToFix, idPrefix, type FixId } from './diagnosticTexts';
import { errorKind, warningKind, type DiagnosticKind } from './messageKinds';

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

function card(kind: DiagnosticKind, type: GcodeDiagnostic['type'], message: string, index: number): GcodeDiagnostic {
  const fixId = fixOfKind[kind];
  const title = kind === 'stroke' ? `${message.split(':')[0]}: Eksen Strok Aşımı` : fixedTitle[kind]!;
  return {
    id: `${idPrefix[kind]}${index}`,
    type,
    title,
    why: fixedWhy[kind] ?? message,
    howToFix: howToFix[kind],
    ...(fixId ? { fixLabel: fixLabel[fixId], fixId } : {}),
  };
}

/** Errors first, then warnings, each in its list's order; the id ends with the index in that list. */
export function buildDiagnostics(errors: readonly string[], warnings: readonly string[]): GcodeDiagnostic[] {
  const cards: GcodeDiagnostic[] = [];
  // The analysis writes no other message texts; one it might add later would get no card.
  errors.forEach((message, index) => {
    const kind = errorKind(message);
    if (kind) cards.push(card(kind, 'error', message, index));
  });
  warnings.forEach((message, index) => {
    const kind = warningKind(message);
    if (kind) cards.push(card(kind, 'warning', message, index));
  });
  return cards;
}
