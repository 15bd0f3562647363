import type { ReactNode } from 'react';
import { DownloadIcon, FileCheckIcon, FolderIcon } from '../../../shell/icons';
import type { Press } from '../../../shell/ui/useOneAtATime';

export interface SpcActionHandlers {
  onSave: (press: Press) => void;
  /** A save is under way: "Arşive Kaydet" waits for it. */
  saving: boolean;
  onPng: () => void;
  onPdf: () => void;
}

interface Props extends SpcActionHandlers {
  /** Icon buttons, named by their texts and tooltips: they fit beside the mode switch. */
  iconsOnly: boolean;
}

const secondaryButton =
  'flex items-center gap-1.5 rounded-xl bg-bg-entry border border-border-card hover:border-accent text-xs font-semibold text-text-primary shadow-sm active:scale-95 transition disabled:cursor-wait disabled:opacity-60';
const primaryButton =
  'flex items-center gap-1.5 rounded-xl bg-accent hover:bg-accent-hover text-white text-xs font-bold shadow-md active:scale-95 transition';

interface ActionProps {
  text: string;
  tooltip: string;
  icon: ReactNode;
  look: string;
  /** Padding around icon and text. */
  padding: string;
  iconOnly: boolean;
  onClick: (press: Press) => void;
  busy?: boolean;
}

function ResultAction({ text, tooltip, icon, look, padding, iconOnly, onClick, busy }: ActionProps) {
  return (
    <button
      type="button"
      title={tooltip}
      aria-label={iconOnly ? text : undefined}
      className={`${look} ${iconOnly ? 'p-1.5' : padding}`}
      onClick={onClick}
      disabled={busy}
      aria-busy={busy}
    >
      {icon}
      {iconOnly ? null : text}
    </button>
  );
}

/** Archive save, PNG and the quality certificate. */
export function SpcResultActions({ onSave, saving, onPng, onPdf, iconsOnly }: Props) {
  const icon = 'w-3.5 h-3.5 text-accent';
  return (
    <>
      <ResultAction
        text="Arşive Kaydet"
        tooltip="Bu analizi yerel arşive kaydet"
        // Without its text the archive's own folder tells it from the PNG download beside it.
        icon={iconsOnly ? <FolderIcon className={icon} /> : <DownloadIcon className={icon} />}
        look={secondaryButton}
        padding="px-2.5 py-1"
        iconOnly={iconsOnly}
        onClick={onSave}
        busy={saving}
      />
      <ResultAction
        text="PNG İndir"
        tooltip="Grafiği PNG Olarak İndir"
        icon={<DownloadIcon className={icon} />}
        look={secondaryButton}
        padding="px-2.5 py-1"
        iconOnly={iconsOnly}
        onClick={onPng}
      />
      <ResultAction
        text="PDF Kalite Raporu İndir"
        tooltip="Resmi PDF Kalite Kontrol Raporu İndir"
        icon={<FileCheckIcon className="w-3.5 h-3.5 text-white" />}
        look={primaryButton}
        padding="px-3 py-1"
        iconOnly={iconsOnly}
        onClick={onPdf}
      />
    </>
  );
}
