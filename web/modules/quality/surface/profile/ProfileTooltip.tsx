import type { SurfaceProfilePoint } from '../../../../engine';

/** The hovered point's position and height, beside the cursor. */
export function ProfileTooltip({ point, left, top }: { point: SurfaceProfilePoint; left: number; top: number }) {
  return (
    <div
      role="tooltip"
      className="pointer-events-none absolute rounded-xl border border-border-card bg-bg-card px-3 py-2 text-[11px] text-text-primary shadow"
      style={{ left, top }}
    >
      <div>x: {point.x.toFixed(4)} mm</div>
      <div>y: {point.y.toFixed(3)} µm</div>
    </div>
  );
}
