// Fixed drawing of the G-code card: grid, one rapid move, the cutting path and the tool position.

export function ToolpathSketch() {
  return (
    <div className="flex h-24 items-center justify-center overflow-hidden rounded-2xl bg-bg-entry p-3 text-text-primary">
      <svg viewBox="0 0 280 60" className="h-full w-full" aria-hidden="true">
        <path
          d="M 0 30 L 280 30 M 70 0 L 70 60 M 140 0 L 140 60 M 210 0 L 210 60"
          stroke="currentColor"
          strokeWidth={1}
          strokeDasharray="3,3"
          fill="none"
        />
        <path d="M 20 45 L 60 18" stroke="#f59e0b" strokeWidth={1.5} strokeDasharray="4,4" fill="none" />
        <path
          d="M 60 18 L 110 18 L 160 40 L 210 18 L 260 35"
          stroke="#ff5722"
          strokeWidth={2.5}
          strokeLinecap="round"
          fill="none"
        />
        {/* animate-ping scales about the drawing's origin: SVG elements transform from 0 0. */}
        <circle cx={210} cy={18} r={4.5} fill="#ff5722" opacity={0.7} className="animate-ping" />
        <circle cx={210} cy={18} r={3} fill="#ffffff" />
      </svg>
    </div>
  );
}
