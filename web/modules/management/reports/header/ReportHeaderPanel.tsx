import { LabelledField } from '../../../../shell/forms';
import { BarChartIcon, DownloadIcon, FileCheckIcon } from '../../../../shell/icons';
import { FormPanel } from '../../../../shell/ui/FormPanel';
import type { Press } from '../../../../shell/ui/useOneAtATime';
import { reportHeaderFields, type ReportHeader } from '../reportHeader';

interface Props {
  header: ReportHeader;
  onChange: (changes: Partial<ReportHeader>) => void;
  onSaveAndDownload: (press: Press) => void;
  /** The header is being saved and its protocol made: the button takes no click meanwhile. */
  saving: boolean;
  onBackToSpc: () => void;
}

/** "Rapor & FAI Üst Bilgileri": the header every document carries, stored only by the first button. */
export function ReportHeaderPanel({ header, onChange, onSaveAndDownload, saving, onBackToSpc }: Props) {
  return (
    <FormPanel
      icon={FileCheckIcon}
      title="Rapor & FAI Üst Bilgileri"
      letterSpacedTitle
      footer={
        <>
          <button
            type="button"
            title="Bilgileri Kaydet ve FAI Protokolünü PDF Olarak İndir"
            onClick={onSaveAndDownload}
            disabled={saving}
            aria-busy={saving}
            className="w-full flex items-center justify-center gap-2 py-2.5 rounded-xl bg-accent hover:bg-accent-hover text-white text-xs font-bold shadow-md active:scale-95 transition disabled:cursor-wait disabled:opacity-60"
          >
            <DownloadIcon className="w-3.5 h-3.5 text-white" />
            Kaydet &amp; FAI Raporu İndir
          </button>
          <button
            type="button"
            onClick={onBackToSpc}
            className="w-full flex items-center justify-center gap-2 py-2.5 rounded-xl bg-bg-entry border border-border-card hover:border-accent text-xs font-semibold text-text-primary transition"
          >
            <BarChartIcon className="w-3.5 h-3.5 text-accent" />
            SPC Analizine Dön
          </button>
        </>
      }
    >
      {reportHeaderFields.map(({ field, label }) => (
        <LabelledField
          key={field}
          label={label}
          value={header[field]}
          onChange={(text) => onChange({ [field]: text })}
        />
      ))}
    </FormPanel>
  );
}
