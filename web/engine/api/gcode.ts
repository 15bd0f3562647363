// G-code analysis: toolpath, stroke and safety findings, cycle time (mm, mm/min, s).
import type { JoinedMessages } from '../bindings/engineModule';
import { copyIntoEngine } from './gcodeInput';
import { callEngine, frozenTable } from './runtime';

export type Vec3 = [number, number, number];
export type MotionType = 'G00' | 'G01' | 'G02' | 'G03';

/** Colours of the tools, taken with an index modulo 7. */
export const toolPalette: readonly string[] = frozenTable<string[]>('toolPalette');

export type StrokeLimitPair = readonly [number, number];

/** The stroke ranges (mm) that apply where none are given. */
export const defaultStrokeLimits =
  frozenTable<Readonly<Record<'x' | 'y' | 'z', StrokeLimitPair>>>('defaultStrokeLimits');

export type FindingKind =
  'stroke' | 'spindle' | 'feed' | 'rapidDive' | 'programEnd' | 'toolLength' | 'toolNumber' | 'noMoves' | 'unreadAxes';

/** FindingKind by the code in GcodeFindings.kinds. */
export const findingKindNames = frozenTable<readonly FindingKind[]>('gcodeFindingKinds');

/** Kind and line of each message of one list, index for index, as typed columns. */
export interface GcodeFindings {
  /** Index into findingKindNames. */
  kinds: Uint8Array;
  /** 1-based program line; 0 for a finding about the whole program. */
  lineNumbers: Int32Array;
}

/** MotionType by the code in ToolpathArrays.motionTypes. */
export const motionTypeNames: readonly MotionType[] = Object.freeze(['G00', 'G01', 'G02', 'G03']);

export interface ToolpathSegment {
  startPos: Vec3;
  endPos: Vec3;
  motionType: MotionType;
  /** Modal F as programmed (mm/min): 0 before any F word, negative if programmed so. */
  feedRate: number;
  /** 1-based program line. */
  lineNumber: number;
  toolNumber: string;
  color: string;
}

export interface ToolStat {
  toolNumber: string;
  cutDistanceMm: number;
  rapidDistanceMm: number;
  /** Motion time only: no tool change, no dwell. */
  estimatedTimeSeconds: number;
  segmentCount: number;
  color: string;
}

/**
 * The segments as columns, JavaScript-owned copies: what the plot and the 3D view draw from
 * without building a record per segment. Segment i has start points[6i..6i+2] and end
 * points[6i+3..6i+5]; a start is not always the previous end (a move too short for a segment
 * still moves the tool). Its tool is tools[toolIndices[i]] (tools in first-use order), its
 * colour toolPalette[toolIndices[i] % 7].
 */
export interface ToolpathArrays {
  count: number;
  points: Float64Array;
  /** Index into motionTypeNames. */
  motionTypes: Uint8Array;
  feedRates: Float64Array;
  lineNumbers: Int32Array;
  /** Uint32Array only beyond 65536 distinct tools. */
  toolIndices: Uint16Array | Uint32Array;
  tools: string[];
}

export interface GcodeAnalysis {
  totalLines: number;
  rapidDistanceMm: number;
  cutDistanceMm: number;
  estimatedTimeSeconds: number;
  /** Sorted by code unit (T01 < T02 < T10; T100 < T11). */
  toolsUsed: string[];
  toolStats: ToolStat[];
  minBounds: Vec3;
  maxBounds: Vec3;
  errors: string[];
  warnings: string[];
  errorFindings: GcodeFindings;
  warningFindings: GcodeFindings;
  /** Built from `toolpath` on first access. */
  segments: ToolpathSegment[];
  toolpath: ToolpathArrays;
}

const decoder = new TextDecoder();
const messageList = (m: JoinedMessages): string[] => (m.count ? decoder.decode(m.utf8).split('\n') : []);

function segmentRecords(t: ToolpathArrays): ToolpathSegment[] {
  const records = new Array<ToolpathSegment>(t.count);
  const p = t.points;
  for (let i = 0; i < t.count; i++) {
    const toolIndex = t.toolIndices[i];
    records[i] = {
      startPos: [p[6 * i], p[6 * i + 1], p[6 * i + 2]],
      endPos: [p[6 * i + 3], p[6 * i + 4], p[6 * i + 5]],
      motionType: motionTypeNames[t.motionTypes[i]],
      feedRate: t.feedRates[i],
      lineNumber: t.lineNumbers[i],
      toolNumber: t.tools[toolIndex],
      color: toolPalette[toolIndex % toolPalette.length],
    };
  }
  return records;
}

const limitPair = (pair: StrokeLimitPair): [number, number] => [Number(pair[0]), Number(pair[1])];

/**
 * Interprets a milling program; never throws, its findings are in `errors` and `warnings`.
 * Limits are [min, max] stroke ranges in mm.
 */
export function analyzeGcode(
  programText: string,
  xLimits: StrokeLimitPair = defaultStrokeLimits.x,
  yLimits: StrokeLimitPair = defaultStrokeLimits.y,
  zLimits: StrokeLimitPair = defaultStrokeLimits.z,
  rapidFeedMmMin = 15000,
): GcodeAnalysis {
  const length = copyIntoEngine(String(programText));
  const raw = callEngine(
    'analyzeGcodeInput',
    length,
    ...limitPair(xLimits),
    ...limitPair(yLimits),
    ...limitPair(zLimits),
    Number(rapidFeedMmMin),
  );
  const { toolpath, errors, warnings, ...figures } = raw;
  const analysis = {
    ...figures,
    errors: messageList(errors),
    warnings: messageList(warnings),
    errorFindings: { kinds: errors.kinds, lineNumbers: errors.lineNumbers },
    warningFindings: { kinds: warnings.kinds, lineNumbers: warnings.lineNumbers },
  } as GcodeAnalysis;
  Object.defineProperty(analysis, 'segments', {
    enumerable: true,
    configurable: true,
    get() {
      const segments = segmentRecords(toolpath);
      Object.defineProperty(analysis, 'segments', { value: segments, enumerable: true, writable: true });
      return segments;
    },
  });
  analysis.toolpath = toolpath;
  return analysis;
}
