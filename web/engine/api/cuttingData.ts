// Work materials and milling / turning cutting data by the Kienzle force law.
import { callEngine, frozenTable } from './runtime';

export type WorkMaterialKey = '304' | '4140' | 'C45' | 'AL7075' | 'GG25';

export interface WorkMaterial {
  /** Material number and short designation: the text of the material select's option. */
  code: string;
  name: string;
  /** N/mm², specific cutting force for a chip 1 mm thick and 1 mm wide. */
  kc1_1: number;
  /** Kienzle exponent. */
  mc: number;
  /** m/min, shown only. */
  recommendedVcMin: number;
  recommendedVcMax: number;
}

/** The five work materials, in the order the material select lists them. */
export const workMaterials = frozenTable<Readonly<Record<WorkMaterialKey, Readonly<WorkMaterial>>>>('workMaterials');

/** Every figure unrounded; lengths mm, speeds m/min, rev/min, mm/min. */
export interface CuttingResult {
  operation: 'Frezeleme' | 'Tornalama';
  materialName: string;
  /** Tool diameter (milling) or workpiece diameter (turning). */
  diameter: number;
  cuttingSpeed: number;
  rpm: number;
  feedRate: number;
  /** fz per tooth (milling) or f per revolution (turning). */
  feedPerToothOrRev: number;
  depthOfCutAp: number;
  /** ae capped at the tool diameter; 0 for turning. */
  widthOfCutAe: number;
  /** cm³/min. */
  mrr: number;
  /** N/mm². */
  kc: number;
  /** N. */
  cuttingForceFc: number;
  /** kW drawn at the drive: net cutting power over the efficiency. */
  powerKw: number;
  torqueNm: number;
}

/**
 * Milling data (efficiency η as a fraction); an unknown material key computes as C45. Throws the EngineError
 * "Parametreler pozitif sayı olmalıdır." when D, z, Vc or fz is 0 or less (ap and ae are taken as they come).
 */
export function calculateMilling(
  diameterMm: number,
  teeth: number,
  cuttingSpeedMMin: number,
  feedPerToothMm: number,
  depthOfCutApMm: number,
  widthOfCutAeMm: number,
  materialKey = 'C45',
  efficiency = 0.85,
): CuttingResult {
  return callEngine(
    'calculateMilling',
    diameterMm,
    teeth,
    cuttingSpeedMMin,
    feedPerToothMm,
    depthOfCutApMm,
    widthOfCutAeMm,
    materialKey,
    efficiency,
  );
}

/** Turning data; throws the same message when D, Vc, f or ap is 0 or less. */
export function calculateTurning(
  diameterMm: number,
  cuttingSpeedMMin: number,
  feedPerRevMm: number,
  depthOfCutApMm: number,
  materialKey = 'C45',
  efficiency = 0.85,
): CuttingResult {
  return callEngine(
    'calculateTurning',
    diameterMm,
    cuttingSpeedMMin,
    feedPerRevMm,
    depthOfCutApMm,
    materialKey,
    efficiency,
  );
}
