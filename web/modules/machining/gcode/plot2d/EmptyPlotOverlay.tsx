import type { ReactNode } from 'react';

interface Props {
  icon: ReactNode;
  heading: string;
  children: ReactNode;
  /** Why the analysed program drew nothing; it replaces the invitation to load a program. */
  noMovesReason?: string | null;
}

/** Covers a plot area while there is nothing to draw. */
export function EmptyPlotOverlay({ icon, heading, children, noMovesReason }: Props) {
  return (
    <div className="absolute inset-0 flex flex-col items-center justify-center text-center px-8 backdrop-blur-[1px] select-none">
      <div className="w-12 h-12 rounded-xl bg-bg-card border border-border-card flex items-center justify-center mb-3 text-accent">
        {icon}
      </div>
      <h4 className="text-sm font-bold text-text-primary mb-1">
        {noMovesReason ? 'Çizilecek Takım Yolu Yok' : heading}
      </h4>
      <p className="text-xs text-text-secondary max-w-md">{noMovesReason || children}</p>
    </div>
  );
}
