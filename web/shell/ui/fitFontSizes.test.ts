import { describe, expect, it } from 'vitest';
import { fitFontSizes, type FitTarget } from './fitFontSizes';

const fullPx = 20;

/**
 * Cards in a fake layout: a value `textPx` wide at the full size narrows in proportion to its font.
 * `layouts` counts the reads of a width that found some card's size written since the last read:
 * each of them would lay out the page again.
 */
function cardsOf(rows: ReadonlyArray<{ textPx: number; rowPx: number }>) {
  document.head.innerHTML = `<style>.kpi-value { font-size: ${fullPx}px }</style>`;
  document.body.innerHTML = '';
  const page = { layouts: 0, lastSizes: '' };
  const targets: FitTarget[] = [];
  const read = (px: () => number) => () => {
    const sizes = targets.map(({ value }) => value.style.fontSize).join();
    if (sizes !== page.lastSizes || page.layouts === 0) page.layouts += 1;
    page.lastSizes = sizes;
    return px();
  };
  const layoutOf = (metrics: { textPx: number; rowPx: number }) => {
    const row = document.createElement('div');
    const value = document.createElement('span');
    value.className = 'kpi-value';
    row.append(value);
    document.body.append(row);
    const textWidth = () => (metrics.textPx * Number.parseFloat(value.style.fontSize || `${fullPx}`)) / fullPx;
    Object.defineProperty(value, 'scrollWidth', { get: read(() => Math.ceil(textWidth())) });
    Object.defineProperty(value, 'clientWidth', { get: read(() => Math.min(metrics.rowPx, textWidth())) });
    Object.defineProperty(row, 'scrollWidth', { get: read(() => metrics.rowPx) });
    Object.defineProperty(row, 'clientWidth', { get: read(() => metrics.rowPx) });
    return { row, value };
  };
  const metrics = rows.map((row) => ({ ...row }));
  targets.push(...metrics.map(layoutOf));
  return { targets, metrics, page, sizes: () => targets.map(({ value }) => value.style.fontSize) };
}

describe('fitFontSizes', () => {
  it.each([
    // text width at 20 px, row width, fitted size
    ['a value that fits keeps the full size', 120, 200, ''],
    ['a value exactly as wide as its row keeps the full size', 200, 200, ''],
    ['a value 1.2 times too wide steps down to 16 px', 240, 200, '16px'],
    ['a value twice too wide stops at the 60 % floor (the ellipsis cuts the rest)', 400, 200, '12px'],
  ])('%s', (_, textPx, rowPx, expected) => {
    const { targets, sizes } = cardsOf([{ textPx, rowPx }]);
    fitFontSizes(targets);
    expect(sizes()).toEqual([expected]);
  });

  it('grows a value back to the full size once its row has room again', () => {
    const { targets, metrics, sizes } = cardsOf([{ textPx: 240, rowPx: 200 }]);
    fitFontSizes(targets);
    expect(sizes()).toEqual(['16px']);
    metrics[0].rowPx = 220;
    fitFontSizes(targets);
    expect(sizes()).toEqual(['18px']);
    metrics[0].rowPx = 300;
    fitFontSizes(targets);
    expect(sizes()).toEqual(['']);
  });

  it('fits several cards with one layout per step, not one per card and step', () => {
    const { targets, page, sizes } = cardsOf([
      { textPx: 120, rowPx: 200 },
      { textPx: 220, rowPx: 200 },
      { textPx: 240, rowPx: 200 },
      { textPx: 100, rowPx: 200 },
    ]);
    fitFontSizes(targets);
    expect(sizes()).toEqual(['', '18px', '16px', '']);
    // the read at the full size, then one per 1 px step of the widest card
    expect(page.layouts).toBe(5);
  });
});
