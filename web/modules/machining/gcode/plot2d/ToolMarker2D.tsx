interface Props {
  /** Centre on the canvas, CSS px. */
  x: number;
  y: number;
  /** CSS px per view-box unit. */
  unit: number;
}

/**
 * The tool in the top view: a pulsing halo (radius 7 units) under a white-rimmed dot (radius 4.5,
 * rim 1.5). Elements over the canvas, so the pulse animates without repainting the path.
 */
export function ToolMarker2D({ x, y, unit }: Props) {
  const halo = 14 * unit;
  const dot = 10.5 * unit;
  return (
    <>
      <span
        data-testid="tool-marker-2d"
        className="absolute rounded-full bg-accent-cyan opacity-40 animate-ping pointer-events-none"
        style={{ left: x - halo / 2, top: y - halo / 2, width: halo, height: halo }}
      />
      <span
        className="absolute rounded-full bg-accent-cyan border-white pointer-events-none"
        style={{ left: x - dot / 2, top: y - dot / 2, width: dot, height: dot, borderWidth: 1.5 * unit }}
      />
    </>
  );
}
