import { CloseIcon, RulerIcon, VolumeOffIcon, VolumeOnIcon } from '../../../shell/icons';
import type { ToleranceLimits } from './caliperReading';

interface Props {
  partName: string;
  limits: ToleranceLimits;
  soundOn: boolean;
  onToggleSound: () => void;
  onClose: () => void;
}

export function CaliperHeader({ partName, limits, soundOn, onToggleSound, onClose }: Props) {
  return (
    <header className="flex items-center justify-between gap-4 px-6 py-4 bg-bg-sidebar border-b border-border-card">
      <div className="flex items-center gap-3 min-w-0">
        <span className="w-9 h-9 shrink-0 rounded-2xl border border-border-card flex items-center justify-center">
          <RulerIcon className="w-5 h-5 text-accent" />
        </span>
        <div className="min-w-0">
          <div className="flex items-center gap-2 flex-wrap">
            <h2 id="caliper-desk-title" className="text-sm font-bold text-text-primary">
              Canlı Kumpas &amp; Kalite Muayene Masası
            </h2>
            <span className="flex items-center gap-1.5 text-[10px] font-bold text-accent-green border border-border-card rounded-full px-2 py-0.5">
              <span className="w-1.5 h-1.5 rounded-full bg-accent-green animate-pulse" />
              HID Klavye Kumpas Dinleniyor
            </span>
          </div>
          <p className="text-xs text-text-secondary truncate">
            {partName} | Nominal: <b>Ø{limits.nominal.toFixed(3)} mm</b> (LSL: {limits.lsl.toFixed(3)} / USL:{' '}
            {limits.usl.toFixed(3)})
          </p>
        </div>
      </div>
      <div className="flex items-center gap-2 shrink-0">
        <button
          type="button"
          title="Sesli Tolerans Uyarısını Aç / Kapat"
          onClick={onToggleSound}
          className={`flex items-center gap-1.5 px-3 py-1.5 rounded-xl border border-border-card text-xs font-semibold ${
            soundOn ? 'text-accent-cyan' : 'text-text-secondary bg-bg-entry'
          }`}
        >
          {soundOn ? <VolumeOnIcon className="w-4 h-4" /> : <VolumeOffIcon className="w-4 h-4" />}
          {soundOn ? 'Ses Açık' : 'Sessiz'}
        </button>
        <button
          type="button"
          aria-label="Kapat"
          onClick={onClose}
          className="w-8 h-8 flex items-center justify-center rounded-xl bg-bg-entry border border-border-card text-text-secondary hover:bg-bg-card hover:text-text-primary"
        >
          <CloseIcon className="w-4 h-4" />
        </button>
      </div>
    </header>
  );
}
