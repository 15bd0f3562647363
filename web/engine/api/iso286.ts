// ISO 286 hole-basis limits and fits: an H hole against a shaft c to s, grades IT6 to IT11.
import { callEngine, frozenTable } from './runtime';

export type ItGrade = 6 | 7 | 8 | 9 | 10 | 11;

export type ShaftLetter = 'c' | 'd' | 'e' | 'f' | 'g' | 'h' | 'js' | 'k' | 'm' | 'n' | 'p' | 'r' | 's';

export interface IsoSizeRange {
  /** mm, exclusive. */
  over: number;
  /** mm, inclusive. */
  upTo: number;
}

/** The 13 nominal size ranges; the rows of the two tables below follow them. */
export const isoSizeRanges = frozenTable<readonly Readonly<IsoSizeRange>[]>('isoSizeRanges');

/** Standard tolerance in µm by grade, one value per size range. */
export const itTolerancesUm = frozenTable<Readonly<Record<ItGrade, readonly number[]>>>('itTolerancesUm');

/** Fundamental deviation in µm by shaft letter: es for c to h, ei for k to s; h and js hold 0. */
export const shaftDeviationsUm = frozenTable<Readonly<Record<ShaftLetter, readonly number[]>>>('shaftDeviationsUm');

export type FitType = 'CLEARANCE' | 'TRANSITION' | 'INTERFERENCE';

/** All lengths in mm, unrounded. */
export interface FitResult {
  nominalDiameter: number;
  /** "Ø", the diameter with 3 decimals, a blank, hole class "/" shaft class, e.g. "Ø30.000 H7/g6". */
  fitDesignation: string;
  holeClass: string;
  shaftClass: string;
  holeEs: number;
  holeEi: number;
  holeMax: number;
  holeMin: number;
  holeTol: number;
  shaftEs: number;
  shaftEi: number;
  shaftMax: number;
  shaftMin: number;
  shaftTol: number;
  /** Negative when the parts always interfere. */
  maxClearance: number;
  /** Negative when the parts can interfere. */
  minClearance: number;
  maxInterference: number;
  minInterference: number;
  fitType: FitType;
  fitTypeName: 'Boşluklu Geçme' | 'Ara Geçme' | 'Sıkı Geçme';
}

/** Row 0 to 12 of isoSizeRanges; throws an EngineError with the Turkish diameter message outside 0 < d ≤ 500 mm. */
export function sizeRangeIndex(diameterMm: number): number {
  return callEngine('sizeRangeIndex', diameterMm);
}

/** Limits and fit type; throws an EngineError with the Turkish message for a bad diameter, hole or shaft class. */
export function calculateFit(diameterMm: number, holeClass = 'H7', shaftClass = 'g6'): FitResult {
  return callEngine('calculateFit', diameterMm, holeClass, shaftClass);
}
