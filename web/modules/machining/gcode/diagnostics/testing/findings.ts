import { findingKindNames, type GcodeFindings } from '../../../../../engine';
import type { AnalysisFindings, FindingKind } from '../findingLists';

export type Finding = [kind: FindingKind, line: number, text?: string];

/** The columns of findings given as [kind, line] pairs, as an analysis would hand them over. */
export function findingColumns(findings: readonly Finding[]): GcodeFindings {
  return {
    kinds: Uint8Array.from(findings, ([kind]) => findingKindNames.indexOf(kind)),
    lineNumbers: Int32Array.from(findings, ([, line]) => line),
  };
}

export function findingsOf(errors: readonly Finding[], warnings: readonly Finding[]): AnalysisFindings {
  return {
    errors: errors.map(([, , text = '']) => text),
    warnings: warnings.map(([, , text = '']) => text),
    errorFindings: findingColumns(errors),
    warningFindings: findingColumns(warnings),
  };
}
