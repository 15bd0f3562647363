import { BarChartIcon, InfoIcon, RulerIcon } from '../../../shell/icons';
import { LabelledField } from '../../../shell/forms';
import { FormPanel } from '../../../shell/ui/FormPanel';
import { ClassButtonGrid } from './ClassButtonGrid';
import { holeClasses, shaftClasses } from './fitClasses';
import { diameterLabel } from './fitInputs';
import type { FitPart } from './spcLimitsPayload';

interface Props {
  diameterText: string;
  holeClass: string;
  shaftClass: string;
  canSend: boolean;
  onDiameterText: (text: string) => void;
  onHoleClass: (tolerance: string) => void;
  onShaftClass: (tolerance: string) => void;
  onSend: (part: FitPart) => void;
}

const sendButton =
  'w-full flex items-center justify-center gap-2 py-2 rounded-xl bg-bg-entry border border-border-card hover:border-accent text-xs font-semibold text-text-primary disabled:opacity-50';

export function FitParameterPanel(props: Props) {
  const { diameterText, holeClass, shaftClass, canSend, onDiameterText, onHoleClass, onShaftClass, onSend } = props;
  return (
    <FormPanel
      icon={RulerIcon}
      title="ISO 286 Geçme Seçimi"
      spacing="roomy"
      footer={
        <div className="flex gap-2 border border-border-card rounded-xl p-3 text-[11px] text-text-secondary">
          <InfoIcon className="w-4 h-4 shrink-0 text-accent" />
          <p>
            <b>Bilgi:</b> ISO 286 standardı uyarınca nominal çap kademeleri otomatik hesaplanır. H serisi temel delik
            sistemidir.
          </p>
        </div>
      }
    >
      <LabelledField label={diameterLabel} decimal value={diameterText} onChange={onDiameterText} />
      <ClassButtonGrid
        label="Delik Tolerans Sınıfı"
        classes={holeClasses}
        selected={holeClass}
        columns={5}
        onSelect={onHoleClass}
      />
      <ClassButtonGrid
        label="Mil Tolerans Sınıfı"
        classes={shaftClasses}
        selected={shaftClass}
        columns={4}
        onSelect={onShaftClass}
      />
      <div className="pt-4 border-t border-border-card space-y-2">
        <button type="button" className={sendButton} disabled={!canSend} onClick={() => onSend('shaft')}>
          <BarChartIcon className="w-3.5 h-3.5 text-accent" />
          Mili SPC Analizine Gönder
        </button>
        <button type="button" className={sendButton} disabled={!canSend} onClick={() => onSend('hole')}>
          <BarChartIcon className="w-3.5 h-3.5 text-accent" />
          Deliği SPC Analizine Gönder
        </button>
      </div>
    </FormPanel>
  );
}
