// Shared look of the two SPC charts; colours are theme variables so the charts follow the theme.
export const chartMargin = { top: 10, right: 20, bottom: 20, left: 10 };
export const gridProps = { strokeDasharray: '3 3', stroke: 'var(--border-card)', strokeOpacity: 0.5 };
export const axisTick = { fill: 'var(--text-secondary)', fontSize: 10 };
export const axisLine = { stroke: 'var(--text-secondary)' };
export const tooltipBox =
  'rounded-xl border border-border-card bg-bg-card px-3 py-2 text-[11px] text-text-primary shadow';
