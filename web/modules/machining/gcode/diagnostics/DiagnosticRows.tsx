import type { DiagnosticList } from './buildDiagnostics';
import { DiagnosticCard } from './DiagnosticCard';
import type { FixId } from './diagnosticTexts';
import { useDiagnosticRows } from './useDiagnosticRows';

interface Props {
  diagnostics: DiagnosticList;
  onApplyFix: (fixId: FixId) => void;
}

/** The unfolded card list, scrolling above 14rem; only the cards near the visible part are drawn. */
export function DiagnosticRows({ diagnostics, onApplyFix }: Props) {
  const { viewportRef, rowsRef, onScroll, start, end, padTop, padBottom } = useDiagnosticRows(diagnostics);
  const cards = [];
  for (let position = start; position < end; position += 1) {
    const diagnostic = diagnostics.at(position);
    cards.push(<DiagnosticCard key={diagnostic.id} diagnostic={diagnostic} onApplyFix={onApplyFix} />);
  }
  return (
    <div ref={viewportRef} className="max-h-56 overflow-y-auto px-2 pb-2" onScroll={onScroll}>
      <ul ref={rowsRef} className="flex flex-col gap-2" style={{ paddingTop: padTop, paddingBottom: padBottom }}>
        {cards}
      </ul>
    </div>
  );
}
