// The fit view's typed diameter and chosen classes, with their starting values.

export interface FitInputs {
  diameterText: string;
  holeClass: string;
  shaftClass: string;
}

export const defaultFitInputs: FitInputs = { diameterText: '30.000', holeClass: 'H7', shaftClass: 'g6' };

export const diameterLabel = 'Nominal Çap (mm) [0 - 500 mm]';
