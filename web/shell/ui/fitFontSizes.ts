// A KPI value must show whole: in a narrow card its font steps down, 1 px at a time, until the
// value fits its row, but never below 60 % of the card's own size; beyond that the ellipsis the
// card always had cuts it. A change of results refits several cards at once; they are fitted
// together, each pass writing every card's size before reading any, so the page lays out once
// per pass instead of once per card and step.

export interface FitTarget {
  /** The row that holds the value and its unit. */
  row: HTMLElement;
  value: HTMLElement;
}

const floorShare = 0.6;
const stepPx = 1;

const overflows = (element: HTMLElement) => element.scrollWidth > element.clientWidth;
const tooWide = ({ row, value }: FitTarget) => overflows(value) || overflows(row);

interface Fitting {
  target: FitTarget;
  sizePx: number;
  floorPx: number;
}

/** Fits every target's value font; a card that has room again grows back to its full size. */
export function fitFontSizes(targets: Iterable<FitTarget>): void {
  const all = [...targets];
  for (const { value } of all) value.style.fontSize = '';
  let fitting: Fitting[] = [];
  for (const target of all) {
    const fullPx = Number.parseFloat(getComputedStyle(target.value).fontSize);
    if (fullPx > 0) fitting.push({ target, sizePx: fullPx, floorPx: fullPx * floorShare });
  }
  for (;;) {
    fitting = fitting.filter((entry) => entry.sizePx > entry.floorPx && tooWide(entry.target));
    if (fitting.length === 0) return;
    for (const entry of fitting) {
      entry.sizePx = Math.max(entry.floorPx, entry.sizePx - stepPx);
      entry.target.value.style.fontSize = `${entry.sizePx}px`;
    }
  }
}

const pending = new Set<FitTarget>();

/**
 * Fits the target with the others asked for in the same task: the cards of one update commit
 * together, and the microtask runs after the commit and before the frame is painted.
 */
export function scheduleFontFit(target: FitTarget): void {
  if (pending.size === 0) {
    queueMicrotask(() => {
      const targets = [...pending].filter(({ row }) => row.isConnected);
      pending.clear();
      fitFontSizes(targets);
    });
  }
  pending.add(target);
}
