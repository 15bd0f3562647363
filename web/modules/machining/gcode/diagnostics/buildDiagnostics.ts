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

/** The cards in order; each is built when asked for, as a program can give a message per line. */
export interface DiagnosticList {
  readonly length: number;
  at(position: number): GcodeDiagnostic;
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

/** Indices of the messages that have a kind, in order. */
function indicesWithKind(messages: readonly string[], kindOf: (message: string) => DiagnosticKind | null): Uint32Array {
  const indices = new Uint32Array(messages.length);
  let count = 0;
  messages.forEach((message, index) => {
    if (kindOf(message)) indices[count++] = index;
  });
  return indices.subarray(0, count);
}

/** Errors first, then warnings, each in its list's order; the id ends with the index in that list. */
export function buildDiagnostics(errors: readonly string[], warnings: readonly string[]): DiagnosticList {
  // The analysis writes no other message texts; one it might add later would get no card.
  const errorIndices = indicesWithKind(errors, errorKind);
  const warningIndices = indicesWithKind(warnings, warningKind);
  return {
    length: errorIndices.length + warningIndices.length,
    at(position) {
      if (position < errorIndices.length) {
        const index = errorIndices[position];
        return card(errorKind(errors[index])!, 'error', errors[index], index);
      }
      const index = warningIndices[position - errorIndices.length];
      return card(warningKind(warnings[index])!, 'warning', warnings[index], index);
    },
  };
}
