import { describe, expect, it } from 'vitest';
import { toleranceBand } from './toleranceBand';

describe('toleranceBand', () => {
  it.each([
    ['the H7 hole at 30 mm', 0.021, 0.021, 39.6, 8.4],
    ['the g6 shaft at 30 mm', -0.007, 0.013, 50.8, 5.2],
    ['an H6 hole up to 3 mm (4 px minimum)', 0.006, 0.006, 45.6, 4],
  ])('%s', (_case, upperMm, tolMm, y, height) => {
    const band = toleranceBand(upperMm, tolMm);
    expect(band.y).toBeCloseTo(y, 9);
    expect(band.height).toBeCloseTo(height, 9);
  });
});
