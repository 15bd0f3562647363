import type { ComponentType } from 'react';
import type { IconProps } from '../icons';

interface SidebarNavButtonProps {
  label: string;
  icon: ComponentType<IconProps>;
  active: boolean;
  expanded: boolean;
  /** The home button is larger than the module entries. */
  prominent?: boolean;
  onClick: () => void;
}

/** Home and module entries: label when expanded; tooltip and, if active, the white bar when collapsed. */
export function SidebarNavButton({
  label,
  icon: Icon,
  active,
  expanded,
  prominent = false,
  onClick,
}: SidebarNavButtonProps) {
  const size = prominent ? 'py-3 text-sm font-bold' : 'py-2.5 text-[13px] font-semibold';
  const idle = prominent ? 'text-text-primary' : 'text-text-secondary hover:text-text-primary';
  const look = active ? 'bg-accent text-white shadow-md' : `${idle} hover:bg-bg-entry`;
  return (
    <button
      type="button"
      title={expanded ? undefined : label}
      aria-label={expanded ? undefined : label}
      aria-current={active ? 'page' : undefined}
      onClick={onClick}
      className={`group relative flex w-full items-center gap-[14px] rounded-xl px-[14px] transition-all duration-200 ${size} ${look} ${expanded ? '' : 'justify-center'}`}
    >
      <Icon
        className={`${prominent ? 'h-5 w-5' : 'h-[18px] w-[18px]'} shrink-0 transition-transform duration-150 group-hover:scale-110`}
      />
      {expanded && <span className="truncate">{label}</span>}
      {active && !expanded && (
        <span
          data-testid="active-bar"
          className="absolute right-1 top-1/2 h-5 w-1 -translate-y-1/2 rounded-full bg-white"
        />
      )}
    </button>
  );
}
