import { motion, useMotionValue, useSpring, useTransform } from 'framer-motion';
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

const pointerSpring = { stiffness: 260, damping: 25 };
/** Degrees of tilt at the card's edges. */
const maxTiltDeg = 6;

interface Glow {
  xPercent: number;
  yPercent: number;
  opacity: number;
}

/** A card that leans slightly toward the pointer and lights up under it. */
export function TiltCard({ children, glowColor, borderColor, onClick, className = '' }: TiltCardProps) {
  const pointerX = useMotionValue(0);
  const pointerY = useMotionValue(0);
  const springX = useSpring(pointerX, pointerSpring);
  const springY = useSpring(pointerY, pointerSpring);
  const rotateX = useTransform(springY, [-0.5, 0.5], [maxTiltDeg, -maxTiltDeg]);
  const rotateY = useTransform(springX, [-0.5, 0.5], [-maxTiltDeg, maxTiltDeg]);
  const [glow, setGlow] = useState<Glow>({ xPercent: 50, yPercent: 50, opacity: 0 });

  const follow = (event: MouseEvent<HTMLDivElement>) => {
    const box = event.currentTarget.getBoundingClientRect();
    const x = event.clientX - box.left;
    const y = event.clientY - box.top;
    pointerX.set(x / box.width - 0.5);
    pointerY.set(y / box.height - 0.5);
    setGlow({ xPercent: (x / box.width) * 100, yPercent: (y / box.height) * 100, opacity: 0.22 });
  };

  const rest = () => {
    pointerX.set(0);
    pointerY.set(0);
    setGlow((current) => ({ ...current, opacity: 0 }));
  };

  return (
    <motion.div
      role="button"
      tabIndex={0}
      onClick={onClick}
      onKeyDown={(event) => {
        if (event.key === 'Enter' || event.key === ' ') {
          event.preventDefault();
          onClick();
        }
      }}
      onMouseMove={follow}
      onMouseLeave={rest}
      style={{ rotateX, rotateY, transformStyle: 'preserve-3d' }}
      whileHover={{ scale: 1.018, y: -4 }}
      transition={{ duration: 0.2 }}
      className={`relative cursor-pointer select-none overflow-hidden rounded-3xl border transition-shadow duration-150 ${borderColor} ${className}`}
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
    </motion.div>
  );
}
