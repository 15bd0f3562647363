// While the camera moves, the 3D view draws every k-th segment of a long path from small copies
// of its line buffers: under software GL a line across the view costs about 3 µs per frame, so
// 100k of them held orbiting near 3 frames/s. The full path is drawn again once the camera settles.

/** Segments drawn, over both line buffers, while the camera moves. */
export const previewBudget = 6_000;

/** Every stride-th segment keeps at most budget of pathCount segments; 1 draws them all. */
export const previewStride = (pathCount: number, budget = previewBudget): number =>
  Math.max(1, Math.ceil(pathCount / budget));

/** Preview slots [start, end) of the kept full-buffer slots among [fullStart, fullEnd); full slot = preview slot × stride. */
export const previewRange = (stride: number, fullStart: number, fullEnd: number): [number, number] => [
  Math.ceil(fullStart / stride),
  Math.ceil(fullEnd / stride),
];
