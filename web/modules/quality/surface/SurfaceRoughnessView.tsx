import { useRef } from 'react';
import { SurfaceParameterPanel } from './parameters/SurfaceParameterPanel';
import { SurfaceResultPanel } from './results/SurfaceResultPanel';
import { useSurfaceExports } from './useSurfaceExports';
import { useSurfaceRoughness } from './useSurfaceRoughness';

/** The surface roughness module: kinematic Ra, Rz and N-class, the scallop profile, the safe feed. */
export function SurfaceRoughnessView() {
  const { inputs, outcome, refusal, safeFeed, update } = useSurfaceRoughness();
  const chartRef = useRef<HTMLDivElement>(null);
  const { sendFeedToMachining, exportProfilePng } = useSurfaceExports(chartRef);
  return (
    <div className="h-full w-full flex gap-4 p-4 overflow-hidden">
      <SurfaceParameterPanel inputs={inputs} safeFeed={safeFeed} onChange={update} onSendFeed={sendFeedToMachining} />
      <SurfaceResultPanel
        ref={chartRef}
        outcome={outcome}
        refusal={refusal}
        onPng={() => void exportProfilePng(outcome?.result.raUm ?? null)}
      />
    </div>
  );
}
