import { useAppStore } from '../../../shell/store';
import { FitParameterPanel } from './FitParameterPanel';
import { FitResultPanel } from './FitResultPanel';
import { buildSpcLimitsPayload, type FitPart } from './spcLimitsPayload';
import { useFitCalculation } from './useFitCalculation';

/** ISO 286 limits and fits: diameter and classes in, limits, clearances and bands out, limits to SPC. */
export function LimitsFitsView() {
  const setSpcLimitsPayload = useAppStore((s) => s.setSpcLimitsPayload);
  const setActiveTab = useAppStore((s) => s.setActiveTab);
  const { inputs, result, update } = useFitCalculation();

  const sendLimitsToSpc = (part: FitPart) => {
    if (!result) return;
    setSpcLimitsPayload(buildSpcLimitsPayload(result, part));
    setActiveTab('SPC');
  };

  return (
    <div className="h-full w-full flex gap-4 p-4 overflow-hidden">
      <FitParameterPanel
        diameterText={inputs.diameterText}
        holeClass={inputs.holeClass}
        shaftClass={inputs.shaftClass}
        canSend={result !== null}
        onDiameterText={(diameterText) => update({ diameterText })}
        onHoleClass={(holeClass) => update({ holeClass })}
        onShaftClass={(shaftClass) => update({ shaftClass })}
        onSend={sendLimitsToSpc}
      />
      <FitResultPanel result={result} />
    </div>
  );
}
