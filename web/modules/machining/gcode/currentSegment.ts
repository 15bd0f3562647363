// The current segment as the status strip, the plots and the magazine read it, straight from
// the typed arrays (no per-segment records).
import { motionTypeNames, type MotionType, type ToolpathArrays } from '../../../engine';

export interface CurrentSegment {
  motionType: MotionType;
  feedRate: number;
  /** [x, y, z], mm */
  endPos: [number, number, number];
  toolNumber: string;
}

export function currentSegment(toolpath: ToolpathArrays | null | undefined, index: number): CurrentSegment | null {
  if (!toolpath || index < 0 || index >= toolpath.count) return null;
  const p = toolpath.points;
  return {
    motionType: motionTypeNames[toolpath.motionTypes[index]],
    feedRate: toolpath.feedRates[index],
    endPos: [p[6 * index + 3], p[6 * index + 4], p[6 * index + 5]],
    toolNumber: toolpath.tools[toolpath.toolIndices[index]],
  };
}

export const originPos: [number, number, number] = [0, 0, 0];
