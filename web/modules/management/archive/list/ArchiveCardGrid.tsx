import { memo, useMemo, useState } from 'react';
import type { ArchiveRecord } from '../../../../shell/persistence/archive';
import { useObservedWidth } from '../../../../shell/ui/useObservedWidth';
import { useWindowedRows, type WindowingMeasures } from '../../../../shell/ui/windowing/useWindowedRows';
import { ArchiveCard, type ArchiveCardActions } from './ArchiveCard';
import { listColumns, useWindowWidth } from './listColumns';

const measures: WindowingMeasures = {
  // A card with a one-line summary at 1360 px: a list that starts from the true height is drawn
  // once, not again after the measurement corrects it.
  estimatedRowPx: 185,
  rowGapPx: 14,
  overscanRows: 1,
  fallbackViewportPx: 700,
};

const columnClass = ['', 'grid-cols-1', 'grid-cols-2', 'grid-cols-3'];

function gridRows(records: readonly ArchiveRecord[], columns: number): ArchiveRecord[][] {
  const rows: ArchiveRecord[][] = [];
  for (let first = 0; first < records.length; first += columns) rows.push(records.slice(first, first + columns));
  return rows;
}

/** Card key: the record's id; a record stored without a text id still gets a stable one. */
const cardKey = (record: ArchiveRecord, position: number) =>
  typeof record.id === 'string' ? record.id : `#${position}`;

/**
 * The shown records in storage order; only the grid rows near the visible part are drawn. Memoised:
 * a search key that shows the same list leaves the grid as it is.
 */
export const ArchiveCardGrid = memo(function ArchiveCardGrid({
  records,
  ...actions
}: { records: readonly ArchiveRecord[] } & ArchiveCardActions) {
  // The list's width from the last layout: the rows it holds are cut from the columns it gives.
  const [listWidthPx, setListWidthPx] = useState(0);
  const columns = listColumns(useWindowWidth(), listWidthPx);
  const rows = useMemo(() => gridRows(records, columns), [records, columns]);
  const { viewportRef, rowsRef, onScroll, start, end, padTop, padBottom } = useWindowedRows<HTMLDivElement>(
    rows,
    measures,
  );
  useObservedWidth(viewportRef, setListWidthPx);
  const drawn = [];
  for (let row = start; row < end; row += 1) {
    drawn.push(
      <div key={row} className={`grid gap-3.5 ${columnClass[columns]}`}>
        {rows[row].map((record, column) => (
          <ArchiveCard key={cardKey(record, row * columns + column)} record={record} {...actions} />
        ))}
      </div>,
    );
  }
  return (
    <div
      ref={viewportRef}
      onScroll={onScroll}
      className="flex-1 min-h-0 overflow-y-auto pr-1"
      data-testid="archive-cards"
    >
      <div ref={rowsRef} className="flex flex-col gap-3.5" style={{ paddingTop: padTop, paddingBottom: padBottom }}>
        {drawn}
      </div>
    </div>
  );
});
