import { useState, type MouseEvent, type ReactNode } from 'react';

interface TiltCardProps {
  children: ReactNode;
  /** CSS colour at the centre of the pointer glow. */
  glowColor: string;
  /** Border colour classes: the resting border and its hover colour. */
  borderColor: string;
  onClick: () => void;
  className?: string;
}

/** Degrees of tilt at the card's edges. */
const maxTiltDeg = 6;
// The lift and the lean follow the pointer through a CSS transition rather than a script
// animation: WebKit keeps every script animation that has run, with the card, for the page's life.
const poseTransition = 'transform 0.2s ease-out, box-shadow 150ms cubic-bezier(0.4, 0, 0.2, 1)';

/** Where the pointer is over the card, from -0.5 to 0.5 across each side; `lifted` while it is. */
interface Pose {
  x: number;
  y: number;
  lifted: boolean;
}

interface Glow {
  xPercent: number;
  yPercent: number;
  opacity: number;
}

const restingPose: Pose = { x: 0, y: 0, lifted: false };

function poseTransform({ x, y, lifted }: Pose): string | undefined {
  if (!lifted) return undefined;
  return `translateY(-4px) scale(1.018) rotateX(${-2 * maxTiltDeg * y}deg) rotateY(${2 * maxTiltDeg * x}deg)`;
}

/** A card that leans slightly toward the pointer and lights up under it. */
export function TiltCard({ children, glowColor, borderColor, onClick, className = '' }: TiltCardProps) {
  const [pose, setPose] = useState<Pose>(restingPose);
  const [glow, setGlow] = useState<Glow>({ xPercent: 50, yPercent: 50, opacity: 0 });

  const follow = (event: MouseEvent<HTMLDivElement>) => {
    const box = event.currentTarget.getBoundingClientRect();
    const x = event.clientX - box.left;
    const y = event.clientY - box.top;
    setPose({ x: x / box.width - 0.5, y: y / box.height - 0.5, lifted: true });
    setGlow({ xPercent: (x / box.width) * 100, yPercent: (y / box.height) * 100, opacity: 0.22 });
  };

  const rest = () => {
    setPose(restingPose);
    setGlow((current) => ({ ...current, opacity: 0 }));
  };

  return (
    <div
      role="button"
      tabIndex={0}
      onClick={onClick}
      onKeyDown={(event) => {
        if (event.key === 'Enter' || event.key === ' ') {
          event.preventDefault();
          onClick();
        }
      }}
      onMouseEnter={() => setPose((current) => ({ ...current, lifted: true }))}
      onMouseMove={follow}
      onMouseLeave={rest}
      style={{ transform: poseTransform(pose), transformStyle: 'preserve-3d', transition: poseTransition }}
      className={`relative cursor-pointer select-none overflow-hidden rounded-3xl border ${borderColor} ${className}`}
    >
      {children}
      <div
        aria-hidden="true"
        className="pointer-events-none absolute inset-0 rounded-3xl transition-opacity duration-300"
        style={{
          opacity: glow.opacity,
          background: `radial-gradient(circle 280px at ${glow.xPercent}% ${glow.yPercent}%, ${glowColor}, transparent 80%)`,
        }}
      />
    </div>
  );
}
