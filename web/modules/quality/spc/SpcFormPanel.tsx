import { useId } from 'react';
import { BarChartIcon, ZapIcon } from '../../../shell/icons';
import { LabelledField } from '../../../shell/forms';
import { FormPanel } from '../../../shell/ui/FormPanel';
import { PlainTextEditor, type PlainTextEditorLook } from '../../../shell/ui/textEditor/PlainTextEditor';
import { CaliperDeskButton } from './CaliperDeskButton';
import { MeasurementFileLink } from './MeasurementFileLink';
import type { SpcForm } from './spcDefaults';

interface Props {
  form: SpcForm;
  onChange: (changes: Partial<SpcForm>) => void;
  onFile: (file: File) => void;
  onOpenCaliper: () => void;
  onAnalyse: () => void;
}

// The look of a text area among the form's fields: 0.625rem padding, the fields' placeholder grey
// (the page's base style), and long lines wrapping.
const measurementBoxLook: PlainTextEditorLook = { padding: '0.625rem', placeholderColor: '#9ca3af', wrapLines: true };

/** "Spesifikasyon ve Veriler": part, nominal, limits, measurement box and the two actions. */
export function SpcFormPanel({ form, onChange, onFile, onOpenCaliper, onAnalyse }: Props) {
  const boxId = useId();
  const boxLabelId = useId();
  return (
    <FormPanel
      icon={BarChartIcon}
      title="Spesifikasyon ve Veriler"
      letterSpacedTitle
      footer={
        <>
          <CaliperDeskButton onOpen={onOpenCaliper} />
          <button
            type="button"
            onClick={onAnalyse}
            className="w-full flex items-center justify-center gap-2 py-2.5 rounded-xl bg-accent hover:bg-accent-hover text-white text-xs font-bold shadow-md active:scale-[0.98] transition"
          >
            <ZapIcon className="w-3.5 h-3.5" />
            Analizi Başlat &amp; Hesapla
          </button>
        </>
      }
    >
      <LabelledField
        label="İş Parçası Adı / Kodu"
        value={form.partName}
        onChange={(partName) => onChange({ partName })}
      />
      <LabelledField
        label="Nominal Ölçü (mm)"
        decimal
        value={form.nominal}
        onChange={(nominal) => onChange({ nominal })}
      />
      <div className="grid grid-cols-2 gap-2">
        <LabelledField
          label="Alt Limit (LSL)"
          decimal
          labelClassName="text-accent-red"
          value={form.lsl}
          onChange={(lsl) => onChange({ lsl })}
        />
        <LabelledField
          label="Üst Limit (USL)"
          decimal
          labelClassName="text-accent-red"
          value={form.usl}
          onChange={(usl) => onChange({ usl })}
        />
      </div>
      <div>
        <div className="flex items-center justify-between mb-1">
          <span id={boxLabelId} className="text-[11px] font-semibold text-text-secondary">
            Ölçüm Değerleri (Satır Satır)
          </span>
          <MeasurementFileLink onFile={onFile} />
        </div>
        <PlainTextEditor
          id={boxId}
          labelId={boxLabelId}
          rows={8}
          look={measurementBoxLook}
          placeholder={'30.005\n30.008\n...'}
          value={form.measurements}
          onChange={(measurements) => onChange({ measurements })}
        />
      </div>
    </FormPanel>
  );
}
