import type { CurrentSegment } from '../currentSegment';
import { coordinateText, feedText } from '../gcodeFormat';

interface Props {
  segment: CurrentSegment | null;
  /** [x, y, z] of the tool, mm. */
  position: readonly number[];
}

/** Motion, position and feed of the current segment. */
export function StatusStrip({ segment, position }: Props) {
  const [x, y, z] = position;
  return (
    <div
      role="status"
      aria-label="Takım durumu"
      className="font-mono text-[11px] px-3 py-1.5 rounded-lg bg-bg-entry border border-border-card text-text-secondary whitespace-nowrap"
    >
      <span className="font-bold text-accent-cyan">{segment?.motionType ?? 'G00'}</span> | X:{' '}
      <span className="text-text-primary">{coordinateText(x)}</span> Y:{' '}
      <span className="text-text-primary">{coordinateText(y)}</span> Z:{' '}
      <span className="text-text-primary">{coordinateText(z)}</span> |{' '}
      <span className="text-accent-yellow">F: {feedText(segment?.feedRate ?? 0)}</span>
    </div>
  );
}
