import type { ReactNode } from 'react';

export interface IconProps {
  /** Classes setting the drawing's size and colour; without them it is 16 × 16 px. */
  className?: string;
}

interface IconBaseProps extends IconProps {
  children: ReactNode;
  /** px, used when no class sets a size */
  defaultSize?: number;
  strokeWidth?: number;
  /** Solid shapes: filled with the text colour, no outline. */
  solid?: boolean;
}

/** Common frame of every icon: 24-unit box, outline in the current text colour, round ends. */
export function IconBase({ className, children, defaultSize = 16, strokeWidth = 2, solid = false }: IconBaseProps) {
  return (
    <svg
      xmlns="http://www.w3.org/2000/svg"
      viewBox="0 0 24 24"
      width={defaultSize}
      height={defaultSize}
      fill={solid ? 'currentColor' : 'none'}
      stroke={solid ? 'none' : 'currentColor'}
      strokeWidth={solid ? undefined : strokeWidth}
      strokeLinecap="round"
      strokeLinejoin="round"
      className={className}
      aria-hidden="true"
      focusable="false"
    >
      {children}
    </svg>
  );
}
