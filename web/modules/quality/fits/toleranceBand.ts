// Band diagram scale: 0.4 px per µm, y downwards, the zero line at y = 48 px.
const pxPerUm = 0.4;
export const zeroLineY = 48;
const minimumBandPx = 4;

export interface BandGeometry {
  y: number;
  height: number;
}

/** A band from its upper deviation down to its lower one; a tolerance under 10 µm draws 4 px. */
export function toleranceBand(upperDeviationMm: number, toleranceMm: number): BandGeometry {
  return {
    y: zeroLineY - pxPerUm * upperDeviationMm * 1000,
    height: Math.max(pxPerUm * toleranceMm * 1000, minimumBandPx),
  };
}
