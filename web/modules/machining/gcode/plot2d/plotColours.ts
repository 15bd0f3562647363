// The theme colours the 2D plot paints with. A canvas takes no var(--…), so they are read from the
// plot box's computed style, and again whenever the theme (the root element's class) changes.
import { useEffect, useState, type RefObject } from 'react';

export interface PlotColours {
  border: string;
  textSecondary: string;
  accent: string;
  accentCyan: string;
  accentYellow: string;
}

export function readPlotColours(element: Element): PlotColours {
  const style = getComputedStyle(element);
  const read = (name: string) => style.getPropertyValue(name).trim() || '#000000';
  return {
    border: read('--border-card'),
    textSecondary: read('--text-secondary'),
    accent: read('--accent'),
    accentCyan: read('--accent-cyan'),
    accentYellow: read('--accent-yellow'),
  };
}

const sameColours = (a: PlotColours, b: PlotColours) =>
  (Object.keys(a) as Array<keyof PlotColours>).every((key) => a[key] === b[key]);

/** The colours under the element, null until it is mounted. */
export function usePlotColours(elementRef: RefObject<Element | null>): PlotColours | null {
  const [colours, setColours] = useState<PlotColours | null>(null);
  useEffect(() => {
    const element = elementRef.current;
    if (!element) return;
    const update = () =>
      setColours((old) => {
        const next = readPlotColours(element);
        return old && sameColours(old, next) ? old : next;
      });
    update();
    const observer = new MutationObserver(update);
    observer.observe(document.documentElement, { attributes: true, attributeFilter: ['class'] });
    return () => observer.disconnect();
  }, [elementRef]);
  return colours;
}
