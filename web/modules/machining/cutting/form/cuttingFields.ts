// The typed texts and choices of one visit of the cutting data view, with their starting values.
import type { ToolType, WorkMaterialKey } from '../../../../engine';

export type CuttingMode = 'milling' | 'turning';

export interface CuttingFields {
  mode: CuttingMode;
  materialKey: WorkMaterialKey;
  /** mm: tool diameter in milling, workpiece diameter in turning. */
  diameter: string;
  /** m/min */
  cuttingSpeed: string;
  teeth: string;
  /** One field for both modes: fz (mm per tooth) in milling, f (mm/rev) in turning. */
  feed: string;
  depthAp: string;
  widthAe: string;
  /** Machine efficiency η as a fraction, 0.6 to 0.95. */
  efficiency: number;
  toolType: ToolType;
  cuttingSecondsPerPart: string;
  batchSize: string;
  insertPrice: string;
  edgesPerInsert: string;
  /** kW */
  idlePower: string;
  /** TL per kWh */
  electricityPrice: string;
}

/** The fields that hold typed text. */
export type CuttingTextField = {
  [Name in keyof CuttingFields]: CuttingFields[Name] extends string ? Name : never;
}[keyof CuttingFields];

export const defaultCuttingFields: CuttingFields = {
  mode: 'milling',
  materialKey: 'C45',
  diameter: '50.0',
  cuttingSpeed: '180.0',
  teeth: '4',
  feed: '0.15',
  depthAp: '2.0',
  widthAe: '35.0',
  efficiency: 0.85,
  toolType: 'carbide_coated',
  cuttingSecondsPerPart: '45',
  batchSize: '200',
  insertPrice: '180',
  edgesPerInsert: '4',
  idlePower: '2.5',
  electricityPrice: '4.50',
};

export const toolTypeOptions: ReadonlyArray<{ value: ToolType; label: string }> = [
  { value: 'carbide_coated', label: 'Kaplamalı Karbür' },
  { value: 'carbide_uncoated', label: 'Kaplamasız Karbür' },
  { value: 'ceramic', label: 'Seramik' },
  { value: 'cbn', label: 'CBN (Kübik Bor Nitrür)' },
  { value: 'hss', label: 'HSS (Hava Çeliği)' },
];

/** The labels of the fields that a refusal names; the diameter and the feed read by the mode. */
export function cuttingFieldLabels(mode: CuttingMode) {
  const milling = mode === 'milling';
  return {
    diameter: milling ? 'Takım Çapı D (mm)' : 'İş Çapı D (mm)',
    cuttingSpeed: 'Kesme Hızı Vc (m/dak)',
    teeth: 'Ağız Sayısı (z)',
    feed: milling ? 'Diş Başı İlerleme fz (mm)' : 'Devir Başı İlerleme f (mm/dev)',
    depthAp: 'Eksenel Derinlik ap (mm)',
    widthAe: 'Radyal Genişlik ae (mm)',
  };
}
