import { buildDiagnostics } from '../buildDiagnostics';
import type { AnalysisFindings } from '../findingLists';

/** Every card of one analysis, in order, built at once. */
export function allCards(findings: AnalysisFindings) {
  const list = buildDiagnostics(findings);
  return Array.from({ length: list.length }, (_, position) => list.at(position));
}
