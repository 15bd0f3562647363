import { buildDiagnostics } from '../buildDiagnostics';

/** Every card of one analysis, in order, built at once. */
export function allCards(errors: readonly string[], warnings: readonly string[]) {
  const list = buildDiagnostics(errors, warnings);
  return Array.from({ length: list.length }, (_, position) => list.at(position));
}
