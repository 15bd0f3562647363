import { CuttingParameterPanel } from './parameters/CuttingParameterPanel';
import { CuttingResultPanel } from './results/CuttingResultPanel';
import { useCuttingData } from './useCuttingData';
import { useMachiningHandOvers } from './useMachiningHandOvers';

/** The cutting data module: milling and turning data, machine load, tool life and energy. */
export function CuttingDataView() {
  const { fields, cutting, toolLife, energy, refusals, update } = useCuttingData();
  useMachiningHandOvers(update);
  return (
    <div className="h-full w-full flex gap-4 p-4 overflow-hidden">
      <CuttingParameterPanel fields={fields} onChange={update} />
      <CuttingResultPanel
        cutting={cutting}
        toolLife={toolLife}
        energy={energy}
        refusals={refusals}
        fields={fields}
        onChange={update}
      />
    </div>
  );
}
