import { LabelledField } from '../../../../shell/forms';
import { WalletIcon, ZapIcon } from '../../../../shell/icons';
import { FormPanel } from '../../../../shell/ui/FormPanel';
import { costFieldLabels, type CostForm } from '../costForm';
import { DensitySelect } from './DensitySelect';
import { FixedCostNote } from './FixedCostNote';
import { MarginSlider } from './MarginSlider';

interface Props {
  form: CostForm;
  onChange: (changes: Partial<CostForm>) => void;
}

type TextField = Exclude<keyof CostForm, 'density'>;

/** "Maliyet & Fiyat Parametreleri": blank, material, time, rates, batch, margin and energy. */
export function CostParameterPanel({ form, onChange }: Props) {
  const field = (name: TextField, decimal = true) => (
    <LabelledField
      label={costFieldLabels[name]}
      decimal={decimal}
      value={form[name]}
      onChange={(text) => onChange({ [name]: text })}
    />
  );
  return (
    <FormPanel icon={WalletIcon} title="Maliyet & Fiyat Parametreleri" footer={<FixedCostNote />}>
      {field('partName', false)}
      <div className="grid grid-cols-2 gap-2">
        {field('diameter')}
        {field('length')}
      </div>
      <DensitySelect density={form.density} onChange={(density) => onChange({ density })} />
      <div className="grid grid-cols-2 gap-2">
        {field('materialPrice')}
        {field('cycleTime')}
      </div>
      <div className="grid grid-cols-2 gap-2">
        {field('machineRate')}
        {field('batchSize')}
      </div>
      <MarginSlider markup={form.markup} onChange={(markup) => onChange({ markup })} />
      <div className="pt-3 border-t border-border-card space-y-2">
        <h3 className="flex items-center gap-1.5 text-[10px] font-bold tracking-widest text-text-secondary">
          <ZapIcon className="w-3.5 h-3.5 text-accent-yellow" />
          {'Elektrik & Yeşil İmalat'.toLocaleUpperCase('tr-TR')}
        </h3>
        <div className="grid grid-cols-2 gap-2">
          {field('electricityPrice')}
          {field('machinePowerKw')}
        </div>
      </div>
    </FormPanel>
  );
}
