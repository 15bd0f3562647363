import { workMaterials, type WorkMaterialKey } from '../../../../engine';
import { fieldClassName, LabelledField } from '../../../../shell/forms';
import { CogIcon } from '../../../../shell/icons';
import { FormPanel } from '../../../../shell/ui/FormPanel';
import { cuttingFieldLabels, type CuttingFields } from '../form/cuttingFields';
import { EfficiencySlider } from './EfficiencySlider';
import { LabelledSelect } from './LabelledSelect';
import { MaterialBox } from './MaterialBox';
import { ModeSwitch } from './ModeSwitch';

interface Props {
  fields: CuttingFields;
  onChange: (changes: Partial<CuttingFields>) => void;
}

const materialOptions = (Object.keys(workMaterials) as WorkMaterialKey[]).map((key) => ({
  value: key,
  label: workMaterials[key].code,
}));

/** "CNC Kesme Parametreleri": mode, material, the cutting fields and the efficiency. */
export function CuttingParameterPanel({ fields, onChange }: Props) {
  const milling = fields.mode === 'milling';
  const labels = cuttingFieldLabels(fields.mode);
  return (
    <FormPanel
      icon={CogIcon}
      title="CNC Kesme Parametreleri"
      footer={<MaterialBox material={workMaterials[fields.materialKey]} />}
    >
      <ModeSwitch mode={fields.mode} onChange={(mode) => onChange({ mode })} />
      <LabelledSelect
        label="İş Parçası Malzemesi"
        value={fields.materialKey}
        options={materialOptions}
        onChange={(materialKey) => onChange({ materialKey })}
        labelClassName="text-[11px]"
        selectClassName={fieldClassName}
      />
      <div className="grid grid-cols-2 gap-2">
        <LabelledField
          label={labels.diameter}
          decimal
          value={fields.diameter}
          onChange={(diameter) => onChange({ diameter })}
        />
        <LabelledField
          label={labels.cuttingSpeed}
          decimal
          value={fields.cuttingSpeed}
          onChange={(cuttingSpeed) => onChange({ cuttingSpeed })}
        />
      </div>
      {milling ? (
        <div className="grid grid-cols-2 gap-2">
          <LabelledField label={labels.teeth} decimal value={fields.teeth} onChange={(teeth) => onChange({ teeth })} />
          <LabelledField label={labels.feed} decimal value={fields.feed} onChange={(feed) => onChange({ feed })} />
        </div>
      ) : (
        <LabelledField label={labels.feed} decimal value={fields.feed} onChange={(feed) => onChange({ feed })} />
      )}
      <div className="grid grid-cols-2 gap-2">
        <LabelledField
          label={labels.depthAp}
          decimal
          value={fields.depthAp}
          onChange={(depthAp) => onChange({ depthAp })}
        />
        {milling ? (
          <LabelledField
            label={labels.widthAe}
            decimal
            value={fields.widthAe}
            onChange={(widthAe) => onChange({ widthAe })}
          />
        ) : (
          <div className="flex items-end pb-1.5 text-[11px] text-text-secondary">Tornalama tek ağızlıdır</div>
        )}
      </div>
      <EfficiencySlider value={fields.efficiency} onChange={(efficiency) => onChange({ efficiency })} />
    </FormPanel>
  );
}
