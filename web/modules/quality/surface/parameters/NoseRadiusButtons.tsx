import { SegmentedChoice } from '../../../../shell/ui/SegmentedChoice';
import { noseRadiiMm, type NoseRadius } from '../surfaceCalculation';

const radiusOptions = noseRadiiMm.map((radius) => ({ value: radius, label: String(radius) }));

export function NoseRadiusButtons({
  radius,
  onChange,
}: {
  radius: NoseRadius;
  onChange: (radius: NoseRadius) => void;
}) {
  return (
    <SegmentedChoice
      label="Uç Radyüsü rε (mm)"
      layout="tiles"
      columns={5}
      options={radiusOptions}
      value={radius}
      onChange={onChange}
    />
  );
}
