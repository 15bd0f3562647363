import { LabelledField } from '../../../../shell/forms';
import { BarChartIcon, DownloadIcon, FileCheckIcon } from '../../../../shell/icons';
import { reportHeaderFields, type ReportHeader } from '../reportHeader';

interface Props {
  header: ReportHeader;
  onChange: (changes: Partial<ReportHeader>) => void;
  onSaveAndDownload: () => void;
  onBackToSpc: () => void;
}

/** "Rapor & FAI Üst Bilgileri": the header every document carries, stored only by the first button. */
export function ReportHeaderPanel({ header, onChange, onSaveAndDownload, onBackToSpc }: Props) {
  return (
    <section className="w-80 shrink-0 flex flex-col justify-between gap-4 bg-bg-card rounded-2xl border border-border-card p-4 shadow-sm">
      <div className="space-y-3">
        <div className="flex items-center gap-2 pb-2 border-b border-border-card">
          <span className="w-7 h-7 rounded-lg flex items-center justify-center">
            <FileCheckIcon className="w-4 h-4 text-accent" />
          </span>
          <h2 className="text-sm font-bold text-text-primary tracking-wide">Rapor &amp; FAI Üst Bilgileri</h2>
        </div>
        {reportHeaderFields.map(({ field, label }) => (
          <LabelledField
            key={field}
            label={label}
            value={header[field]}
            onChange={(text) => onChange({ [field]: text })}
          />
        ))}
      </div>
      <div className="space-y-2">
        <button
          type="button"
          title="Bilgileri Kaydet ve FAI Protokolünü PDF Olarak İndir"
          onClick={onSaveAndDownload}
          className="w-full flex items-center justify-center gap-2 py-2.5 rounded-xl bg-accent hover:bg-accent-hover text-white text-xs font-bold shadow-md active:scale-95 transition"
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
      </div>
    </section>
  );
}
