// Whether the result panel shows its regular or its compact layout. The regular layout is kept
// while it fits; once it overflows, the panel turns compact and remembers the height that the
// regular layout needed at that width. Only a panel that has grown to that height, or has grown
// wider (where the regular layout may need fewer rows), tries the regular layout again: the
// compact layout's own height says nothing about the regular one, so without that memory the
// two would take turns.

export interface PanelSize {
  /** Border-box width: the same with and without a scroll bar. */
  widthPx: number;
  /** The height the panel shows. */
  shownPx: number;
  /** The height its content takes. */
  contentPx: number;
}

export type PanelLayout = { compact: false } | { compact: true; regularNeed: { widthPx: number; contentPx: number } };

export const regularLayout: PanelLayout = { compact: false };

/** The layout for the panel's new size; the same object when nothing changes. */
export function choosePanelLayout(layout: PanelLayout, size: PanelSize): PanelLayout {
  if (!layout.compact) {
    if (size.contentPx <= size.shownPx) return layout;
    return { compact: true, regularNeed: { widthPx: size.widthPx, contentPx: size.contentPx } };
  }
  const { regularNeed } = layout;
  return size.shownPx >= regularNeed.contentPx || size.widthPx > regularNeed.widthPx ? regularLayout : layout;
}
