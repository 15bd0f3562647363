import { memo, useRef, type CSSProperties } from 'react';
import { turkishCaps } from './turkishCaps';
import { useFittedFontSize } from './useFittedFontSize';

export interface KpiCardProps {
  label: string;
  value: string | number;
  unit?: string;
  /** CSS colour of the value, usually a theme variable; the primary text colour when absent. */
  color?: string;
  sublabel?: string;
  /** Tighter padding and type for a panel too short for the regular tiles; the same content. */
  dense?: boolean;
}

// Lift and shadow are style transitions and the value's entry a style animation: the browser
// runs them without a script step per frame. The entry animates painted properties only (see
// `value-enter` in tailwind.config.ts), so a recalculation adds no composited layers. The
// resting shadow is a hairline without blur, which a repaint inside the card does not have to
// blur again.
const cardClassName =
  'flex flex-col justify-between rounded-2xl bg-bg-card border border-border-card select-none min-w-0 ' +
  'shadow-hairline hover:shadow-md hover:-translate-y-0.5 ' +
  '[transition:transform_0.15s_cubic-bezier(0,0,0.58,1),box-shadow_0.2s_cubic-bezier(0.4,0,0.2,1)]';

// Dense: the figure at 18 px, caption and note at 10 px; their line heights alone space them, so
// a card is 56 px high.
const looks = {
  regular: {
    card: 'p-[0.875rem]',
    caption: 'text-[11px] tracking-[0.05em] mb-1',
    value: 'text-xl',
    note: 'mt-1',
  },
  dense: {
    card: 'px-2 py-1',
    caption: 'text-[10px] leading-3 tracking-[0.025em]',
    value: 'text-lg leading-[1.375rem]',
    note: 'leading-3',
  },
};

/** Result tile of the calculator views: caption, value with unit, one-line note. */
export const KpiCard = memo(function KpiCard({ label, value, unit, color, sublabel, dense = false }: KpiCardProps) {
  const look = looks[dense ? 'dense' : 'regular'];
  // The number 484 and the text "484" are the same value: the element is keyed by its text,
  // so a new element (and with it the entry animation) appears only when the text changes.
  const valueText = String(value);
  const valueColor = color || 'var(--text-primary)';
  // The entry's first frame mixes the colour from `--value-color`.
  const valueStyle = { color: valueColor, '--value-color': valueColor } as CSSProperties;
  const valueRow = useRef<HTMLDivElement>(null);
  const valueElement = useRef<HTMLSpanElement>(null);
  useFittedFontSize(valueRow, valueElement, valueText);
  return (
    <div className={`${cardClassName} ${look.card}`}>
      {/* A caption may take two lines rather than be cut. */}
      <div className={`font-semibold text-text-secondary line-clamp-2 break-words ${look.caption}`}>
        {turkishCaps(label)}
      </div>
      <div ref={valueRow} className="flex items-baseline gap-1.5 overflow-hidden">
        <span
          key={valueText}
          ref={valueElement}
          className={`relative animate-value-enter font-bold tracking-tight truncate ${look.value}`}
          // A value cut by a narrow card stays readable on hover.
          title={valueText}
          style={valueStyle}
        >
          {valueText}
        </span>
        {unit ? <span className="shrink-0 text-xs font-medium text-text-secondary">{unit}</span> : null}
      </div>
      {sublabel ? <div className={`text-[10px] text-text-secondary truncate ${look.note}`}>{sublabel}</div> : null}
    </div>
  );
});
