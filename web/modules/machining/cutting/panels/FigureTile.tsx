interface Props {
  caption: string;
  value: string;
  /** CSS colour of the value. */
  color: string;
  unit: string;
  mono?: boolean;
}

/** The narrowest tile that shows a caption of a few words and a unit such as "adet uç (11 kenar)" whole. */
export const readableFigureTileRem = 8;

/** One figure of a panel: caption, bold value, unit text. */
export function FigureTile({ caption, value, color, unit, mono = false }: Props) {
  return (
    <div className="p-2.5 rounded-xl border border-border-card bg-bg-card min-w-0">
      <div className="text-[10px] text-text-secondary truncate">{caption}</div>
      <div className={`text-sm font-bold truncate ${mono ? 'font-mono' : ''}`} style={{ color }}>
        {value}
      </div>
      <div className="text-[10px] text-text-secondary truncate">{unit}</div>
    </div>
  );
}
