import { buildDiagnostics } from '../buildDiagnostics';
import type { AnalysisFindings } from '../findingLists';

/** Every card of one analysis of `programText`, in order, built at once. */
export function allCards(findings: AnalysisFindings, programText: string) {
  const list = buildDiagnostics(findings, programText);
  return Array.from({ length: list.length }, (_, position) => list.at(position));
}
