import { BarChartIcon } from '../../../shell/icons';
import type { ListFigures } from './deskFigures';

interface Props {
  figures: ListFigures;
  onCancel: () => void;
  onTransfer: () => void;
}

export function CaliperFooter({ figures, onCancel, onTransfer }: Props) {
  return (
    <footer className="flex items-center justify-between gap-4 px-6 py-4 bg-bg-sidebar border-t border-border-card text-xs text-text-secondary">
      <span>
        Kabul Oranı: <b className="text-text-primary">%{figures.yieldPercent.toFixed(1)}</b> | Toplam:{' '}
        <b className="text-text-primary">{figures.count} adet</b>
      </span>
      <div className="flex gap-2">
        <button
          type="button"
          onClick={onCancel}
          className="px-4 py-2 rounded-xl bg-bg-entry border border-border-card hover:border-accent text-text-primary font-semibold"
        >
          Vazgeç
        </button>
        <button
          type="button"
          onClick={onTransfer}
          disabled={figures.count < 2}
          className="flex items-center gap-2 px-4 py-2 rounded-xl bg-accent hover:bg-accent-hover text-white font-bold disabled:opacity-50"
        >
          <BarChartIcon className="w-4 h-4" />
          SPC Analizine Aktar ve Grafiğe Yansıt ({figures.count})
        </button>
      </div>
    </footer>
  );
}
