import { LabelledField } from '../../../../shell/forms';
import { InfoIcon, LayersIcon } from '../../../../shell/icons';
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
    <section className="w-80 shrink-0 flex flex-col justify-between overflow-y-auto bg-bg-card rounded-2xl border border-border-card p-4 shadow-hairline">
      <div className="space-y-4">
        <div className="flex items-center gap-2 pb-2 border-b border-border-card">
          <span className="w-7 h-7 rounded-lg flex items-center justify-center">
            <LayersIcon className="w-4 h-4 text-accent" />
          </span>
          <h2 className="text-sm font-bold text-text-primary">Yüzey Kinematiği (Ra/Rz)</h2>
        </div>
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
      </div>
      <p className="mt-4 p-3 rounded-xl border border-border-card text-[11px] text-text-secondary">
        <InfoIcon className="inline w-3.5 h-3.5 mr-1 align-text-bottom text-accent" />
        <b>Kinematik Formül:</b> Rth = f² / (8 × rε) × 1000 µm | Ra ≈ Rth / 4
      </p>
    </section>
  );
}
