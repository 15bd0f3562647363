import { memo } from 'react';
import { LabelledField } from '../../../../shell/forms';
import { TileGrid } from '../../../../shell/ui/TileGrid';
import { LeafIcon, ZapIcon } from '../../../../shell/icons';
import { staleClassName } from '../../../../shell/ui/StaleFigures';
import type { CuttingFields } from '../form/cuttingFields';
import { CollapsiblePanel } from '../panels/CollapsiblePanel';
import { FigureTile, readableFigureTileRem } from '../panels/FigureTile';
import { shownFieldsEqual } from '../panels/shownFieldsEqual';
import { withUnit } from '../panels/withUnit';
import type { MachineEnergy } from './machineEnergy';

interface Props {
  energy: MachineEnergy;
  /** Why the figures are those of an earlier input (the cutting power's included); they stay, dimmed. */
  refusal: string | null;
  fields: CuttingFields;
  onChange: (changes: Partial<CuttingFields>) => void;
}

function HintedField({
  label,
  hint,
  value,
  onChange,
}: {
  label: string;
  hint: string;
  value: string;
  onChange: (text: string) => void;
}) {
  return (
    <div>
      <LabelledField label={label} decimal value={value} onChange={onChange} />
      <p className="mt-1 text-[9px] text-text-secondary">{hint}</p>
    </div>
  );
}

/** Energy, electricity cost and CO₂ of the cut plus the machine's idle draw. */
export const MachineEnergyPanel = memo(
  function MachineEnergyPanel({ energy, refusal, fields, onChange }: Props) {
    return (
      <CollapsiblePanel
        icon={
          <span className="w-7 h-7 shrink-0 rounded-lg border border-border-card flex items-center justify-center">
            <ZapIcon className="w-4 h-4 text-accent-yellow" />
          </span>
        }
        title="Tezgâh Enerji Tüketimi & Karbon Ayak İzi (Green Machining)"
        summary={`Net Kesme Gücü (${withUnit(energy.cuttingPowerKw.toFixed(2), 'kW')}) + Boşta (${withUnit(energy.idlePowerKw.toFixed(1), 'kW')}) = Toplam ${withUnit(energy.totalPowerKw.toFixed(2), 'kW')}`}
        pill={
          <span className="flex items-center gap-1 px-2 py-0.5 rounded-full border border-border-card text-[11px] font-bold text-accent-green">
            <LeafIcon className="w-3 h-3" />
            {energy.co2PerPart.toFixed(3)} kg CO₂e / parça
          </span>
        }
        refusal={refusal}
        toggleClassName="text-accent-green"
      >
        <div className="grid grid-cols-2 gap-3">
          <HintedField
            label="Tezgâh Boşta Gücü P_boşta (kW)"
            hint="Hidrolik, fanlar, soğutma pompası, CNC kontrolörü"
            value={fields.idlePower}
            onChange={(idlePower) => onChange({ idlePower })}
          />
          <HintedField
            label="Elektrik Birim Fiyatı (TL / kWh)"
            hint="Sanayi OSB elektrik faturası tarifesi"
            value={fields.electricityPrice}
            onChange={(electricityPrice) => onChange({ electricityPrice })}
          />
        </div>
        <TileGrid columns={4} minTileRem={readableFigureTileRem} className={`gap-2 ${staleClassName(refusal)}`}>
          <FigureTile
            mono
            caption="Saatlik Enerji"
            value={energy.totalPowerKw.toFixed(2)}
            color="var(--accent-cyan)"
            unit="kWh / saat"
          />
          <FigureTile
            mono
            caption="Saatlik Elektrik"
            value={energy.costPerHour.toFixed(2)}
            color="var(--accent-yellow)"
            unit="TL / saat"
          />
          <FigureTile
            mono
            caption="Parça Başı Enerji"
            value={energy.costPerPart.toFixed(2)}
            color="var(--accent-green)"
            unit={`TL (${energy.energyPerPart.toFixed(3)} kWh)`}
          />
          <FigureTile
            mono
            caption="Karbon Emisyonu"
            value={energy.co2PerHour.toFixed(2)}
            color="var(--text-primary)"
            unit="kg CO₂e / saat"
          />
        </TileGrid>
      </CollapsiblePanel>
    );
  },
  shownFieldsEqual<Props>(['idlePower', 'electricityPrice']),
);
