import type { CapabilityResult } from '../../../engine';
import { ChartModeSwitch } from './ChartModeSwitch';
import type { ChartMode } from './chart/SpcChartPanel';
import { SpcResultActions, type SpcActionHandlers } from './SpcResultActions';
import { StatusPill } from './StatusPill';

interface Props extends SpcActionHandlers {
  heading: string;
  subtitle: string;
  /** The controls come with the first result. */
  capability: CapabilityResult | null;
  mode: ChartMode;
  onMode: (mode: ChartMode) => void;
  /**
   * Two rows for a short panel: the heading with the status beside it, then the mode switch with
   * the actions as icons; the subtitle is the heading's tooltip.
   */
  compact: boolean;
}

export function SpcResultHeader({ heading, subtitle, capability, mode, onMode, compact, ...actions }: Props) {
  // A part name restored from a backup may be of any length: one line, the whole on hover.
  const title = (
    <h2
      className="flex-1 min-w-0 text-sm font-bold text-text-primary tracking-wide truncate"
      title={compact ? `${heading}\n${subtitle}` : heading}
    >
      {heading}
    </h2>
  );
  const controls = capability && (
    <div className="flex flex-wrap items-center gap-2">
      <ChartModeSwitch mode={mode} onChange={onMode} textsOnly={compact} />
      {compact ? null : <StatusPill capability={capability} />}
      <SpcResultActions {...actions} iconsOnly={compact} />
    </div>
  );
  if (compact) {
    return (
      <header className="flex flex-col gap-2 mb-2">
        <div className="flex items-center gap-2">
          {title}
          {capability && <StatusPill capability={capability} />}
        </div>
        {controls}
      </header>
    );
  }
  return (
    <header className="flex flex-wrap items-center justify-between gap-2 mb-3">
      <div className="min-w-0">
        {title}
        <p className="text-xs text-text-secondary">{subtitle}</p>
      </div>
      {controls}
    </header>
  );
}
