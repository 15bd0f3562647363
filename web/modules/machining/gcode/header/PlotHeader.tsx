import type { ReactNode } from 'react';
import { DownloadIcon } from '../../../../shell/icons';
import { PlotModeSwitch, type PlotMode } from './PlotModeSwitch';

interface Props {
  mode: PlotMode;
  onModeChange: (mode: PlotMode) => void;
  statusStrip: ReactNode;
  onPng: () => void;
  onNc: () => void;
}

const buttonClass =
  'flex items-center gap-1 px-2.5 py-1.5 rounded-lg border border-border-card bg-bg-entry text-xs font-semibold text-text-primary disabled:opacity-50 disabled:cursor-not-allowed';

export function PlotHeader({ mode, onModeChange, statusStrip, onPng, onNc }: Props) {
  return (
    <header className="flex flex-wrap items-center justify-between gap-2">
      <div>
        <h3 className="text-sm font-bold text-text-primary">Canlı CNC Takım Yolu & Strok Denetimi</h3>
        <p className="text-[11px] text-text-secondary">G00 Hızlı İlerleme ve G01 Kesme Yörüngesi Simülasyonu</p>
      </div>
      <div className="flex flex-wrap items-center gap-2">
        <PlotModeSwitch mode={mode} onChange={onModeChange} />
        {statusStrip}
        {/* Only the 2D plot can be captured as an image. */}
        <button
          type="button"
          className={buttonClass}
          title="Takım Yolu Görselini PNG Olarak İndir"
          disabled={mode !== '2d'}
          onClick={onPng}
        >
          <DownloadIcon className="w-3.5 h-3.5" />
          PNG İndir
        </button>
        <button type="button" className={buttonClass} title="G-Kod Dosyasını Bilgisayara İndir" onClick={onNc}>
          <DownloadIcon className="w-3.5 h-3.5" />
          .NC İndir
        </button>
      </div>
    </header>
  );
}
