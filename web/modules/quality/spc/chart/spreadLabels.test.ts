import { describe, expect, it } from 'vitest';
import { spreadLabels, type LabelSpan } from './spreadLabels';

const gap = 6;

/** Left and right ends of each placed label. */
const ends = (labels: LabelSpan[], centres: number[]) =>
  labels.map((label, i) => [centres[i] - label.size / 2, centres[i] + label.size / 2] as const);

function expectApart(labels: LabelSpan[], centres: number[]) {
  const sorted = ends(labels, centres).sort((a, b) => a[0] - b[0]);
  for (let i = 1; i < sorted.length; i++) expect(sorted[i][0] - sorted[i - 1][1]).toBeGreaterThanOrEqual(gap - 1e-9);
}

describe('spreadLabels', () => {
  it('leaves labels on their lines where they do not touch', () => {
    const labels = [
      { at: 200, size: 20 },
      { at: 40, size: 20 },
      { at: 120, size: 46 },
    ];
    expect(spreadLabels(labels, gap, 0, 400)).toEqual([200, 40, 120]);
  });

  it.each([
    ['on one line (the nominal of an h shaft is its USL)', [250, 250]],
    ['on lines 4 px apart', [248, 252]],
  ])('sets labels %s side by side, the row centred where the lines are', (_, [usl, nominal]) => {
    const labels = [
      { at: usl, size: 20 },
      { at: nominal, size: 46 },
    ];
    const centres = spreadLabels(labels, gap, 0, 400);
    expectApart(labels, centres);
    // Each label moved, in the mean, not at all: the row stays over its lines.
    expect((centres[0] - usl + centres[1] - nominal) / 2).toBeCloseTo(0, 9);
    // The order of the lines is the order of the labels.
    expect(centres[0] < centres[1]).toBe(usl <= nominal);
  });

  it('joins a row that reaches the next label into one row with it', () => {
    const labels = [
      { at: 100, size: 40 },
      { at: 100, size: 40 },
      { at: 150, size: 40 },
    ];
    const centres = spreadLabels(labels, gap, 0, 400);
    expectApart(labels, centres);
    expect(centres[2]).toBeGreaterThan(150);
  });

  it('keeps a row at an edge inside the bounds', () => {
    const labels = [
      { at: 395, size: 20 },
      { at: 395, size: 46 },
    ];
    const centres = spreadLabels(labels, gap, 0, 400);
    expectApart(labels, centres);
    for (const [left, right] of ends(labels, centres)) {
      expect(left).toBeGreaterThanOrEqual(0);
      expect(right).toBeLessThanOrEqual(400 + 1e-9);
    }
  });
});
