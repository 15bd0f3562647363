import type { CapabilityResult } from '../../../engine';
import { DownloadIcon, FileCheckIcon } from '../../../shell/icons';
import type { Press } from '../../../shell/ui/useOneAtATime';
import { statusPillText } from './capabilityCards';

interface Props {
  capability: CapabilityResult;
  onSave: (press: Press) => void;
  saving: boolean;
  onPng: () => void;
  onPdf: () => void;
}

const secondaryButton =
  'flex items-center gap-1.5 px-2.5 py-1 rounded-xl bg-bg-entry border border-border-card hover:border-accent text-xs font-semibold text-text-primary shadow-sm active:scale-95 transition disabled:cursor-wait disabled:opacity-60';

/** Status pill, archive save, PNG and the quality certificate. */
export function SpcResultActions({ capability, onSave, saving, onPng, onPdf }: Props) {
  const capable = capability.cpk >= 1.33;
  return (
    <>
      <span
        className={`rounded-full px-3 py-1 text-xs font-bold border border-border-card ${
          capable ? 'text-accent-green' : 'text-accent-red'
        }`}
      >
        {statusPillText(capability.statusText)}
      </span>
      <button
        type="button"
        title="Bu analizi yerel arşive kaydet"
        className={secondaryButton}
        onClick={onSave}
        disabled={saving}
        aria-busy={saving}
      >
        <DownloadIcon className="w-3.5 h-3.5 text-accent" />
        Arşive Kaydet
      </button>
      <button type="button" title="Grafiği PNG Olarak İndir" className={secondaryButton} onClick={onPng}>
        <DownloadIcon className="w-3.5 h-3.5 text-accent" />
        PNG İndir
      </button>
      <button
        type="button"
        title="Resmi PDF Kalite Kontrol Raporu İndir"
        onClick={onPdf}
        className="flex items-center gap-1.5 px-3 py-1 rounded-xl bg-accent hover:bg-accent-hover text-white text-xs font-bold shadow-md active:scale-95 transition"
      >
        <FileCheckIcon className="w-3.5 h-3.5 text-white" />
        PDF Kalite Raporu İndir
      </button>
    </>
  );
}
