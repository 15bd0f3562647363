// Labels of reference lines that lie on or near each other would be painted over each other
// ("Nominal" and "USL" of an h-fit shaft are one line). Along one direction of the plot, each
// label wants to sit centred on its line; labels that would overlap are set side by side, as a
// row centred where its lines are, and the row is kept inside the plot.

export interface LabelSpan {
  /** Where the label's centre wants to be: its line, px. */
  at: number;
  /** The label's extent along the direction, px. */
  size: number;
}

interface Row {
  first: number;
  /** Index after the last label of the row, in position order. */
  end: number;
  start: number;
  length: number;
}

/**
 * The centre of every label (in the order given), at least `gapPx` apart where they would
 * overlap, kept within [min, max] as far as the row fits there.
 */
export function spreadLabels(labels: readonly LabelSpan[], gapPx: number, min: number, max: number): number[] {
  const order = labels.map((_, i) => i).sort((a, b) => labels[a].at - labels[b].at);
  const sizes = order.map((i) => labels[i].size);
  const wanted = order.map((i) => labels[i].at);
  // Offset of each label's centre from its row's start, for a row that begins at label `first`.
  const offsetIn = (first: number, k: number) => {
    let offset = sizes[k] / 2;
    for (let j = first; j < k; j++) offset += sizes[j] + gapPx;
    return offset;
  };
  const place = (first: number, end: number): Row => {
    let length = gapPx * (end - first - 1);
    let shift = 0;
    for (let k = first; k < end; k++) {
      length += sizes[k];
      shift += wanted[k] - offsetIn(first, k);
    }
    // The start that moves the labels least (in the mean), then held inside the plot.
    const start = Math.max(min, Math.min(shift / (end - first), max - length));
    return { first, end, start, length };
  };
  const rows: Row[] = [];
  order.forEach((_, k) => {
    let row = place(k, k + 1);
    // Rows that touch become one, until the row before leaves room.
    while (rows.length > 0 && rows[rows.length - 1].start + rows[rows.length - 1].length + gapPx > row.start) {
      row = place(rows.pop()!.first, row.end);
    }
    rows.push(row);
  });
  const centres = new Array<number>(labels.length);
  for (const row of rows) {
    for (let k = row.first; k < row.end; k++) centres[order[k]] = row.start + offsetIn(row.first, k);
  }
  return centres;
}
