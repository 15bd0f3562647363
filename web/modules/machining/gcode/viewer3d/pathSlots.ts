// Where each segment sits in the two line buffers of the 3D view: rapid (G00, dashed) or cut
// (solid). Slots keep program order inside each buffer, so a run of segments maps to one
// contiguous range per buffer and a playback step updates only that range.

export interface PathSlots {
  /** rapidBefore[i] = number of G00 segments with index below i; length count + 1. */
  rapidBefore: Uint32Array;
  rapidCount: number;
  cutCount: number;
}

export function pathSlots(motionTypes: Uint8Array, count: number): PathSlots {
  const rapidBefore = new Uint32Array(count + 1);
  for (let i = 0; i < count; i++) rapidBefore[i + 1] = rapidBefore[i] + (motionTypes[i] === 0 ? 1 : 0);
  return { rapidBefore, rapidCount: rapidBefore[count], cutCount: count - rapidBefore[count] };
}

/** Slot of segment i in its own buffer. */
export const slotOf = (slots: PathSlots, i: number, rapid: boolean): number =>
  rapid ? slots.rapidBefore[i] : i - slots.rapidBefore[i];

/** Slot ranges [start, end) in each buffer of the segments first … last (inclusive). */
export function slotRanges(slots: PathSlots, first: number, last: number) {
  const rapidStart = slots.rapidBefore[first];
  const rapidEnd = slots.rapidBefore[last + 1];
  return {
    rapid: [rapidStart, rapidEnd] as const,
    cut: [first - rapidStart, last + 1 - rapidEnd] as const,
  };
}
