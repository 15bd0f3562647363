// The findings of one analysis as the diagnostics read them: each message with its kind and line.
import { findingKindNames, type FindingKind, type GcodeAnalysis } from '../../../../engine';

export type AnalysisFindings = Pick<GcodeAnalysis, 'errors' | 'warnings' | 'errorFindings' | 'warningFindings'>;

export type { FindingKind };

export const kindAt = (columns: GcodeAnalysis['errorFindings'], index: number): FindingKind =>
  findingKindNames[columns.kinds[index]];

/** Lines named by the errors of one kind, ascending and without repeats. */
export function linesOfKind(columns: GcodeAnalysis['errorFindings'], kind: FindingKind): number[] {
  const code = findingKindNames.indexOf(kind);
  const lines = new Set<number>();
  columns.kinds.forEach((k, index) => {
    if (k === code) lines.add(columns.lineNumbers[index]);
  });
  return [...lines].sort((a, b) => a - b);
}

/** The first message of one kind in a list, or null. */
export function firstMessageOfKind(
  messages: readonly string[],
  columns: GcodeAnalysis['errorFindings'],
  kind: FindingKind,
): string | null {
  const index = columns.kinds.indexOf(findingKindNames.indexOf(kind));
  return index < 0 ? null : messages[index];
}
