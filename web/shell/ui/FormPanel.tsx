import type { ComponentType, ReactNode } from 'react';
import type { IconProps } from '../icons';

/** Space between the panel's blocks, the footer included: 12 px or 16 px. */
export type FormPanelSpacing = 'compact' | 'roomy';

const spacings: Record<FormPanelSpacing, { panel: string; body: string }> = {
  compact: { panel: 'gap-3', body: 'space-y-3' },
  roomy: { panel: 'gap-4', body: 'space-y-4' },
};

interface Props {
  icon: ComponentType<IconProps>;
  title: string;
  /** Letter-spaced heading. */
  letterSpacedTitle?: boolean;
  spacing?: FormPanelSpacing;
  children: ReactNode;
  /** At the foot of the panel, or right below the body when the fields fill it. */
  footer?: ReactNode;
}

/** The form card at the left of a view: a heading with its icon, the fields, and an optional footer. */
export function FormPanel({
  icon: Icon,
  title,
  letterSpacedTitle = false,
  spacing = 'compact',
  children,
  footer,
}: Props) {
  const space = spacings[spacing];
  return (
    <section
      className={`w-80 shrink-0 flex flex-col justify-between ${space.panel} overflow-y-auto bg-bg-card rounded-2xl border border-border-card p-4 shadow-hairline`}
    >
      <div className={space.body}>
        <div className="flex items-center gap-2 pb-2 border-b border-border-card">
          <span className="w-7 h-7 rounded-lg flex items-center justify-center">
            <Icon className="w-4 h-4 text-accent" />
          </span>
          <h2 className={`text-sm font-bold text-text-primary${letterSpacedTitle ? ' tracking-wide' : ''}`}>{title}</h2>
        </div>
        {children}
      </div>
      {footer ? <div className="space-y-2">{footer}</div> : null}
    </section>
  );
}
