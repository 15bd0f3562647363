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
    // A narrow header breaks the line between the groups, never inside one.
    <div
      role="status"
      aria-label="Takım durumu"
      className="font-mono text-[11px] px-3 py-1.5 rounded-lg bg-bg-entry border border-border-card text-text-secondary"
    >
      <span className="whitespace-nowrap">
        <span className="font-bold text-accent-cyan">{segment?.motionType ?? 'G00'}</span> | X:{' '}
        <span className="text-text-primary">{coordinateText(x)}</span>
      </span>{' '}
      <span className="whitespace-nowrap">
        Y: <span className="text-text-primary">{coordinateText(y)}</span>
      </span>{' '}
      <span className="whitespace-nowrap">
        Z: <span className="text-text-primary">{coordinateText(z)}</span> |
      </span>{' '}
      <span className="whitespace-nowrap text-accent-yellow">F: {feedText(segment?.feedRate ?? 0)}</span>
    </div>
  );
}
