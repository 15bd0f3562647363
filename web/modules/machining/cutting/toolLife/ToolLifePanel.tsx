import { memo } from 'react';
import type { ToolLifeResult } from '../../../../engine';
import { LabelledField } from '../../../../shell/forms';
import { TileGrid } from '../../../../shell/ui/TileGrid';
import { ClockIcon } from '../../../../shell/icons';
import { staleClassName } from '../../../../shell/ui/StaleFigures';
import { toolTypeOptions, type CuttingFields, type CuttingTextField } from '../form/cuttingFields';
import { LabelledSelect } from '../parameters/LabelledSelect';
import { CollapsiblePanel } from '../panels/CollapsiblePanel';
import { FigureTile, readableFigureTileRem } from '../panels/FigureTile';
import { shownFieldsEqual } from '../panels/shownFieldsEqual';
import { withUnit } from '../panels/withUnit';

interface Props {
  toolLife: ToolLifeResult;
  /** Why the fields give no tool life of their own; the last one stays, dimmed. */
  refusal: string | null;
  fields: CuttingFields;
  onChange: (changes: Partial<CuttingFields>) => void;
}

const smallField =
  'w-full bg-bg-card border border-border-card rounded-lg px-2 py-1 text-[11px] text-text-primary outline-none focus:border-accent';

/** Taylor tool life of one edge and the insert cost of the batch. */
export const ToolLifePanel = memo(
  function ToolLifePanel({ toolLife, refusal, fields, onChange }: Props) {
    const field = (label: string, name: CuttingTextField) => (
      <LabelledField
        label={label}
        decimal
        labelClassName="text-[10px] text-text-secondary"
        inputClassName={smallField}
        value={fields[name]}
        onChange={(text) => onChange({ [name]: text })}
      />
    );
    return (
      <CollapsiblePanel
        icon={
          <span className="w-7 h-7 shrink-0 rounded-lg flex items-center justify-center">
            <ClockIcon className="w-4 h-4 text-accent" />
          </span>
        }
        title="Taylor Kesici Takım Ömrü Modeli (Vc · Tⁿ = C)"
        summary={`Ekonomik Vc (${withUnit(60, 'dk')}): ${withUnit(toolLife.economicVc, 'm/dak')} | 1 Kenarla: ${withUnit(toolLife.partsPerEdge, 'parça')}`}
        pill={
          <span className="px-2 py-0.5 rounded-full border border-border-card text-[11px] font-bold text-accent">
            Ömür: {toolLife.toolLifeMinutes} dk
          </span>
        }
        refusal={refusal}
        toggleClassName="text-text-secondary"
      >
        {/* Wide enough for the tool type "Kaplamalı Karbür" in its select. */}
        <TileGrid columns={5} minTileRem={8.75} className="gap-2">
          <LabelledSelect
            label="Uç Tipi"
            value={fields.toolType}
            options={toolTypeOptions}
            onChange={(toolType) => onChange({ toolType })}
            labelClassName="text-[10px]"
            selectClassName={smallField}
          />
          {field('Kesme Süresi (sn/parça)', 'cuttingSecondsPerPart')}
          {field('Parti Adedi', 'batchSize')}
          {field('Uç Fiyatı (₺)', 'insertPrice')}
          {field('Kenar / Uç', 'edgesPerInsert')}
        </TileGrid>
        <TileGrid columns={4} minTileRem={readableFigureTileRem} className={`gap-2 ${staleClassName(refusal)}`}>
          <FigureTile
            caption="1 Kenarla İşlenen"
            value={String(toolLife.partsPerEdge)}
            color="var(--accent-cyan)"
            unit="parça / kenar"
          />
          <FigureTile
            caption="Gereken Kesici Uç"
            value={String(toolLife.totalInsertsNeeded)}
            color="var(--accent-yellow)"
            unit={`adet uç (${toolLife.totalEdgesNeeded} kenar)`}
          />
          <FigureTile
            caption="Toplam Uç Maliyeti"
            value={toolLife.totalInsertCostTl.toFixed(2)}
            color="var(--text-primary)"
            unit="₺"
          />
          <FigureTile
            caption="Parça Başı Takım Yükü"
            value={toolLife.toolCostPerPartTl.toFixed(2)}
            color="var(--accent-green)"
            unit="₺ / parça"
          />
        </TileGrid>
      </CollapsiblePanel>
    );
  },
  shownFieldsEqual<Props>(['toolType', 'cuttingSecondsPerPart', 'batchSize', 'insertPrice', 'edgesPerInsert']),
);
