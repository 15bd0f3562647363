interface Props {
  x: number;
  y: number;
}

/** The tool in the top view: a pulsing halo under a white-rimmed dot. */
export function ToolMarker2D({ x, y }: Props) {
  return (
    <g>
      <circle
        cx={x}
        cy={y}
        r={7}
        fill="var(--accent-cyan)"
        opacity={0.4}
        className="animate-ping [transform-box:fill-box] origin-center"
      />
      <circle cx={x} cy={y} r={4.5} fill="var(--accent-cyan)" stroke="#ffffff" strokeWidth={1.5} />
    </g>
  );
}
