import { useState } from 'react';
import { useAppStore } from '../../../shell/store';
import { FitParameterPanel } from './FitParameterPanel';
import { FitResultPanel } from './FitResultPanel';
import { buildSpcLimitsPayload, type FitPart } from './spcLimitsPayload';
import { useFitCalculation } from './useFitCalculation';

/** ISO 286 limits and fits: diameter and classes in, limits, clearances and bands out, limits to SPC. */
export function LimitsFitsView() {
  const setSpcLimitsPayload = useAppStore((s) => s.setSpcLimitsPayload);
  const setActiveTab = useAppStore((s) => s.setActiveTab);
  const [diameterText, setDiameterText] = useState('30.000');
  const [holeClass, setHoleClass] = useState('H7');
  const [shaftClass, setShaftClass] = useState('g6');
  const result = useFitCalculation(diameterText, holeClass, shaftClass);

  const sendLimitsToSpc = (part: FitPart) => {
    if (!result) return;
    setSpcLimitsPayload(buildSpcLimitsPayload(result, part));
    setActiveTab('SPC');
  };

  return (
    <div className="h-full w-full flex gap-4 p-4 overflow-hidden">
      <FitParameterPanel
        diameterText={diameterText}
        holeClass={holeClass}
        shaftClass={shaftClass}
        canSend={result !== null}
        onDiameterText={setDiameterText}
        onHoleClass={setHoleClass}
        onShaftClass={setShaftClass}
        onSend={sendLimitsToSpc}
      />
      <FitResultPanel result={result} />
    </div>
  );
}
