import type { CapabilityResult } from '../api/capability';
import { recordKeys } from './recordKeys';

/** A capability result's fields in the order the engine hands them out and an archive stores them. */
export const capabilityResultKeys = recordKeys<CapabilityResult>()([
  'sampleSize',
  'mean',
  'stdDev',
  'variance',
  'nominal',
  'usl',
  'lsl',
  'meanDeviation',
  'toleranceSpan',
  'cp',
  'cpu',
  'cpl',
  'cpk',
  'centeringRatioK',
  'status',
  'statusText',
  'ppmLower',
  'ppmUpper',
  'ppmTotal',
  'diagnosisNote',
]);
