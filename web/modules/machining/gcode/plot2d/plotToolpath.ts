/** The columns of the toolpath that the 2D plot reads (see the engine's ToolpathArrays). */
export interface PlotToolpath {
  count: number;
  /** Six numbers per segment: start x, y, z, end x, y, z (mm). */
  points: Float64Array;
  /** 0 = G00, 1..3 = G01..G03. */
  motionTypes: Uint8Array;
  toolIndices: Uint16Array | Uint32Array;
}
