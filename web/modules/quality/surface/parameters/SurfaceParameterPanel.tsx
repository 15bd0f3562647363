import { LabelledField } from '../../../../shell/forms';
import { InfoIcon, LayersIcon } from '../../../../shell/icons';
import { FormPanel } from '../../../../shell/ui/FormPanel';
import { surfaceFieldLabels } from '../surfaceCalculation';
import type { SafeFeed, SurfaceInputs } from '../useSurfaceRoughness';
import { NoseRadiusButtons } from './NoseRadiusButtons';
import { SafeFeedBox } from './SafeFeedBox';

interface Props {
  inputs: SurfaceInputs;
  safeFeed: SafeFeed | null;
  onChange: (changes: Partial<SurfaceInputs>) => void;
  onSendFeed: (maxFeed: number) => void;
}

/** "Yüzey Kinematiği (Ra/Rz)": nose radius, feed, target and the safe feed. */
export function SurfaceParameterPanel({ inputs, safeFeed, onChange, onSendFeed }: Props) {
  return (
    <FormPanel
      icon={LayersIcon}
      title="Yüzey Kinematiği (Ra/Rz)"
      spacing="roomy"
      footer={
        <p className="p-3 rounded-xl border border-border-card text-[11px] text-text-secondary">
          <InfoIcon className="inline w-3.5 h-3.5 mr-1 align-text-bottom text-accent" />
          <b>Kinematik Formül:</b> Rth = f² / (8 × rε) × 1000 µm | Ra ≈ Rth / 4
        </p>
      }
    >
      <NoseRadiusButtons radius={inputs.radius} onChange={(radius) => onChange({ radius })} />
      <LabelledField
        label={surfaceFieldLabels.feed}
        decimal
        value={inputs.feed}
        onChange={(feed) => onChange({ feed })}
      />
      <LabelledField
        label={surfaceFieldLabels.target}
        decimal
        value={inputs.target}
        onChange={(target) => onChange({ target })}
      />
      {safeFeed && <SafeFeedBox safeFeed={safeFeed} onSend={onSendFeed} />}
    </FormPanel>
  );
}
