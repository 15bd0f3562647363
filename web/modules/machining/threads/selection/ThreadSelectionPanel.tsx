import { LabelledField } from '../../../../shell/forms';
import { CogIcon, InfoIcon, LightningIcon } from '../../../../shell/icons';
import { FormPanel } from '../../../../shell/ui/FormPanel';
import { seriesOption, type ThreadSeries } from '../selectedThread';
import { SeriesButtons } from './SeriesButtons';
import { SizeButtons } from './SizeButtons';

interface Props {
  series: ThreadSeries;
  designation: string;
  speedText: string;
  onSeries: (series: ThreadSeries) => void;
  onDesignation: (designation: string) => void;
  onSpeed: (text: string) => void;
  onSend: () => void;
}

/** "Vida & Kılavuz Standartları": series, size, tapping speed and the send button. */
export function ThreadSelectionPanel({
  series,
  designation,
  speedText,
  onSeries,
  onDesignation,
  onSpeed,
  onSend,
}: Props) {
  return (
    <FormPanel
      icon={LightningIcon}
      title="Vida & Kılavuz Standartları"
      spacing="roomy"
      footer={
        <p className="p-3 rounded-xl border border-border-card text-[11px] text-text-secondary">
          <InfoIcon className="inline w-3.5 h-3.5 mr-1 align-text-bottom text-accent" />
          <b>Rigid Tapping:</b> Senkronize kılavuz çekmede ilerleme kesinlikle{' '}
          <code className="font-mono">F = N × Adım</code> formülü ile fener mili enkoderine kilitlenmelidir.
        </p>
      }
    >
      <SeriesButtons series={series} onChange={onSeries} />
      <SizeButtons
        designations={Object.keys(seriesOption(series).table)}
        selected={designation}
        onChange={onDesignation}
      />
      <LabelledField label="Kılavuz Çekme Devri (N, dev/dak)" decimal value={speedText} onChange={onSpeed} />
      <button
        type="button"
        onClick={onSend}
        className="w-full flex items-center justify-center gap-2 py-2 rounded-xl border border-border-card bg-bg-entry hover:border-accent text-xs font-semibold text-text-primary transition"
      >
        <CogIcon className="w-3.5 h-3.5 text-accent" />
        Senkron Parametreleri Kesmeye Aktar
      </button>
    </FormPanel>
  );
}
