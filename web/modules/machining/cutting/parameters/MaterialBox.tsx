import type { WorkMaterial } from '../../../../engine';

/** Recommended speeds and Kienzle constants of the chosen material. */
export function MaterialBox({ material }: { material: WorkMaterial }) {
  return (
    <div className="p-3 rounded-xl border border-border-card text-[11px] text-text-secondary space-y-1">
      <div className="font-semibold text-text-primary">
        Önerilen Vc: {material.recommendedVcMin} - {material.recommendedVcMax} m/dak
      </div>
      <div>
        Kienzle: kc1.1 = {material.kc1_1} N/mm², mc = {material.mc}
      </div>
    </div>
  );
}
