import { render, screen } from '@testing-library/react';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { calculateSurface, engineReady, surfaceProfile } from '../../../../engine';
import { SurfaceProfileChart } from './SurfaceProfileChart';

globalThis.ResizeObserver ??= class {
  observe(): void {}
  unobserve(): void {}
  disconnect(): void {}
} as unknown as typeof ResizeObserver;
beforeAll(() => engineReady);
// jsdom lays nothing out: the chart box gets the size of a typical window.
beforeEach(() => {
  vi.spyOn(HTMLElement.prototype, 'clientWidth', 'get').mockReturnValue(640);
  vi.spyOn(HTMLElement.prototype, 'clientHeight', 'get').mockReturnValue(300);
});
afterEach(() => vi.restoreAllMocks());

function axisLabels(feedMmRev: number, radiusMm: number) {
  const result = calculateSurface(feedMmRev, radiusMm, 1.6);
  render(
    <SurfaceProfileChart profile={surfaceProfile(feedMmRev, radiusMm, 300)} raUm={result.raUm} rthUm={result.rthUm} />,
  );
  const texts = [...screen.getByLabelText('Yüzey profili').querySelectorAll('text')].map((text) => text.textContent!);
  return {
    x: texts.filter((text) => /^-?\d+\.\d+mm$/.test(text)),
    y: texts.filter((text) => /^-?\d+\.\d+µm$/.test(text)),
  };
}

describe('SurfaceProfileChart axes', () => {
  it.each([
    ['the defaults', 0.15, 0.8, ['0.0µm', '1.0µm', '2.0µm', '3.0µm', '4.0µm']],
    ['radius 1.2 and feed 0.05', 0.05, 1.2, ['0.00µm', '0.05µm', '0.10µm', '0.15µm', '0.20µm', '0.25µm', '0.30µm']],
    ['feed 0.0005 (computed as 0.001)', 0.0005, 0.8, ['0.00000µm', '0.00005µm', '0.00010µm', '0.00015µm', '0.00020µm']],
  ])('labels the height axis at one round step for %s', (_case, feed, radius, yLabels) => {
    expect(axisLabels(feed, radius).y).toEqual(yLabels);
  });

  it.each([
    [0.15, 0.8],
    [0.0005, 0.8],
    [0.5, 0.2],
  ])('never repeats a position label (feed %s, radius %s)', (feed, radius) => {
    const { x } = axisLabels(feed, radius);
    expect(x.length).toBeGreaterThanOrEqual(3);
    expect(new Set(x).size).toBe(x.length);
  });
});
