// Inline SVG is captured by serialising it into an image, which carries no style sheet: colours
// given as var(--…), currentColor or classes would come out black. Before a capture every SVG
// element of the cloned tree receives its computed paint as inline style.

const paintProperties = [
  'fill',
  'fill-opacity',
  'stroke',
  'stroke-opacity',
  'stroke-width',
  'stroke-dasharray',
  'stroke-linecap',
  'stroke-linejoin',
  'stop-color',
  'stop-opacity',
  'opacity',
  'color',
  'font-family',
  'font-size',
  'font-weight',
  'text-anchor',
  'dominant-baseline',
  'visibility',
  'display',
] as const;

function svgRootsOf(root: Element): Element[] {
  // tagName, not instanceof: the clone lives in another window.
  return root.tagName.toLowerCase() === 'svg' ? [root] : Array.from(root.querySelectorAll('svg'));
}

export function inlineSvgPaint(root: Element): void {
  const view = root.ownerDocument.defaultView;
  if (!view) return;
  for (const svg of svgRootsOf(root)) {
    for (const element of [svg, ...Array.from(svg.querySelectorAll('*'))]) {
      const computed = view.getComputedStyle(element);
      const style = (element as SVGElement).style;
      if (!style) continue;
      for (const property of paintProperties) {
        const value = computed.getPropertyValue(property);
        if (value) style.setProperty(property, value);
      }
    }
  }
}
