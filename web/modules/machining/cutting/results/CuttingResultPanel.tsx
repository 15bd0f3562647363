import type { ToolLifeResult } from '../../../../engine';
import { StaleFigures } from '../../../../shell/ui/StaleFigures';
import type { MachineEnergy } from '../energy/machineEnergy';
import { MachineEnergyPanel } from '../energy/MachineEnergyPanel';
import type { CuttingOutcome } from '../form/cuttingCalculation';
import type { CuttingFields } from '../form/cuttingFields';
import { MachineLoadBox } from '../load/MachineLoadBox';
import { ToolLifePanel } from '../toolLife/ToolLifePanel';
import type { CuttingRefusals } from '../useCuttingData';
import { CuttingCards } from './CuttingCards';

interface Props {
  cutting: CuttingOutcome | null;
  toolLife: ToolLifeResult | null;
  energy: MachineEnergy | null;
  /** Each block keeps its last figures while refused, dimmed with the reason. */
  refusals: CuttingRefusals;
  fields: CuttingFields;
  onChange: (changes: Partial<CuttingFields>) => void;
}

/** "Hesaplanan Kinematik & Tezgâh Yükü": cards, load, tool life and energy. */
export function CuttingResultPanel({ cutting, toolLife, energy, refusals, fields, onChange }: Props) {
  return (
    // The rounded card does not scroll itself: a square box inside its vertical inset does, so
    // WebKit need not clip the entering card values and the moving load bar to a rounded shape
    // in every frame they move (a frame per change in the host window).
    <section className="flex-1 min-w-0 flex flex-col py-4 bg-bg-card rounded-2xl border border-border-card shadow-hairline">
      <div className="flex-1 min-h-0 flex flex-col overflow-y-auto px-4">
        <div className="mb-4">
          <h2 className="text-sm font-bold text-text-primary">Hesaplanan Kinematik &amp; Tezgâh Yükü</h2>
          <p className="text-xs text-text-secondary">
            Kienzle talaş kalınlığı ve özgül kesme kuvveti modeli ile gerçek zamanlı analiz
          </p>
        </div>
        {cutting ? (
          <div className="flex flex-col gap-4">
            <StaleFigures refusal={refusals.cutting} className="flex flex-col gap-4">
              <CuttingCards cutting={cutting} />
              <MachineLoadBox powerKw={cutting.result.powerKw} />
            </StaleFigures>
            {toolLife && (
              <ToolLifePanel toolLife={toolLife} refusal={refusals.toolLife} fields={fields} onChange={onChange} />
            )}
            {energy && (
              // Figures of an earlier cutting power are stale too.
              <MachineEnergyPanel
                energy={energy}
                refusal={refusals.cutting ?? refusals.energy}
                fields={fields}
                onChange={onChange}
              />
            )}
          </div>
        ) : (
          <p className="m-auto text-xs text-text-secondary">Lütfen parametreleri kontrol ediniz.</p>
        )}
      </div>
    </section>
  );
}
