import { useId, type ReactNode } from 'react';

export interface SegmentedOption<T> {
  value: T;
  label: ReactNode;
  /** Tooltip of the option. */
  title?: string;
}

/**
 * - `tabs`: options as wide as their text, on a rounded track (mode switches beside a heading);
 * - `strip`: options as wide as their text, fused into one outlined strip;
 * - `columns`: equal columns on a track;
 * - `tiles`: equal columns of separate bordered tiles;
 * - `catalogue`: equal columns on a track that scrolls beyond 12rem (a long list of sizes).
 */
export type SegmentedLayout = 'tabs' | 'strip' | 'columns' | 'tiles' | 'catalogue';

interface Look {
  group: string;
  option: string;
  /** Tighter options, for a strip in a busy bar or long names in narrow columns. */
  small?: string;
  chosen: string;
  idle: string;
}

// A hairline without blur: the pressed option's shadow repaints cheaply when the choice moves.
const chosen = 'bg-accent text-white shadow-hairline';
const idle = 'text-text-secondary hover:text-text-primary';

const looks: Record<SegmentedLayout, Look> = {
  tabs: {
    group: 'flex gap-0.5 p-0.5 rounded-xl bg-bg-entry border border-border-card',
    option: 'flex items-center gap-1.5 px-3 py-1 rounded-lg text-xs font-semibold',
    chosen,
    idle,
  },
  strip: {
    group: 'flex rounded-lg border border-border-card overflow-hidden',
    option: 'px-3 py-1 text-xs font-bold',
    small: 'px-2 py-1 text-xs font-semibold',
    // A shadow would be cut off by the strip's outline.
    chosen: 'bg-accent text-white',
    idle,
  },
  columns: {
    group: 'grid gap-1 p-1 rounded-xl border border-border-card bg-bg-entry',
    option: 'truncate py-1.5 rounded-lg text-xs font-bold',
    small: 'truncate px-1.5 py-1 rounded-lg text-[11px] font-bold',
    chosen,
    idle,
  },
  tiles: {
    group: 'grid gap-1.5',
    option: 'py-1.5 rounded-lg text-xs font-bold',
    chosen,
    idle: `bg-bg-entry border border-border-card ${idle}`,
  },
  catalogue: {
    group: 'grid gap-1.5 p-1.5 max-h-48 overflow-y-auto rounded-xl border border-border-card bg-bg-entry',
    option: 'truncate py-1.5 px-1 rounded-lg text-xs font-bold',
    chosen,
    idle: `${idle} hover:bg-bg-card`,
  },
};

const columnClasses = { 2: 'grid-cols-2', 3: 'grid-cols-3', 4: 'grid-cols-4', 5: 'grid-cols-5' } as const;

interface Props<T extends string | number> {
  /** The group's name: a caption above the options, or only read out with `hideLabel`. */
  label: string;
  hideLabel?: boolean;
  options: readonly SegmentedOption<T>[];
  value: T;
  onChange: (value: T) => void;
  layout?: SegmentedLayout;
  /** Number of equal columns of the grid layouts. */
  columns?: keyof typeof columnClasses;
  /** `small` tightens the options of a strip or of columns; the other layouts have one size. */
  size?: 'regular' | 'small';
}

/** A choice of one among a few options: a labelled group of buttons, the chosen one pressed. */
export function SegmentedChoice<T extends string | number>({
  label,
  hideLabel = false,
  options,
  value,
  onChange,
  layout = 'tabs',
  columns,
  size = 'regular',
}: Props<T>) {
  const labelId = useId();
  const look = looks[layout];
  const optionLook = size === 'small' && look.small ? look.small : look.option;
  const groupLook = columns ? `${look.group} ${columnClasses[columns]}` : look.group;
  const buttons = options.map((option) => {
    const pressed = option.value === value;
    return (
      <button
        key={String(option.value)}
        type="button"
        title={option.title}
        aria-pressed={pressed}
        onClick={() => onChange(option.value)}
        className={`${optionLook} transition ${pressed ? look.chosen : look.idle}`}
      >
        {option.label}
      </button>
    );
  });
  if (hideLabel) {
    return (
      <div role="group" aria-label={label} className={groupLook}>
        {buttons}
      </div>
    );
  }
  return (
    <div role="group" aria-labelledby={labelId}>
      <div id={labelId} className="mb-1 text-[11px] font-semibold text-text-secondary">
        {label}
      </div>
      <div className={groupLook}>{buttons}</div>
    </div>
  );
}
