import { motion } from 'framer-motion';
import { useRef } from 'react';
import { turkishCaps } from './turkishCaps';
import { useFittedFontSize } from './useFittedFontSize';

export interface KpiCardProps {
  label: string;
  value: string | number;
  unit?: string;
  /** CSS colour of the value, usually a theme variable; the primary text colour when absent. */
  color?: string;
  sublabel?: string;
}

const easeOut = [0, 0, 0.58, 1] as const;

/** Result tile of the calculator views: caption, value with unit, one-line note. */
export function KpiCard({ label, value, unit, color, sublabel }: KpiCardProps) {
  // The number 484 and the text "484" are the same value: the element is keyed by its text,
  // so a new element (and with it the entry animation) appears only when the text changes.
  const valueText = String(value);
  const valueRow = useRef<HTMLDivElement>(null);
  const valueElement = useRef<HTMLSpanElement>(null);
  useFittedFontSize(valueRow, valueElement, valueText);
  return (
    <motion.div
      className="flex flex-col justify-between p-[0.875rem] rounded-2xl bg-bg-card border border-border-card shadow-sm hover:shadow-md transition-shadow duration-200 ease-[cubic-bezier(0.4,0,0.2,1)] select-none min-w-0"
      whileHover={{ y: -2 }}
      transition={{ duration: 0.15, ease: easeOut }}
    >
      {/* A caption may take two lines rather than be cut. */}
      <div className="text-[11px] font-semibold text-text-secondary tracking-[0.05em] line-clamp-2 break-words mb-1">
        {turkishCaps(label)}
      </div>
      <div ref={valueRow} className="flex items-baseline gap-1.5 overflow-hidden">
        <motion.span
          key={valueText}
          ref={valueElement}
          className="text-xl font-bold tracking-tight truncate"
          // A value cut by a narrow card stays readable on hover.
          title={valueText}
          style={{ color: color || 'var(--text-primary)' }}
          initial={{ opacity: 0.3, y: 4 }}
          animate={{ opacity: 1, y: 0 }}
          transition={{ duration: 0.25, ease: easeOut }}
        >
          {valueText}
        </motion.span>
        {unit ? <span className="shrink-0 text-xs font-medium text-text-secondary">{unit}</span> : null}
      </div>
      {sublabel ? <div className="text-[10px] text-text-secondary mt-1 truncate">{sublabel}</div> : null}
    </motion.div>
  );
}
