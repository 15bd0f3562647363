import { memo } from 'react';
import { AlertCircleIcon, CheckIcon } from '../../../../shell/icons';
import { loadBarPercent, machineLoadBand } from './machineLoadBand';
import { turkishCaps } from '../../../../shell/ui/turkishCaps';

const overloadAdvice =
  'Dikkat: Kesme gücü 11 kW sınırını aşıyor. Tezgâh fener milinin aşırı yüklenmesini önlemek için paso derinliğini (ap) veya diş başı ilerlemeyi (fz) düşürmeniz önerilir.';
const balancedNote =
  'Seçilen kesme parametreleri standart endüstriyel CNC tezgâhları için optimum güç ve tork aralığındadır. Talaş oluşumu ve takım ömrü dengelidir.';

/** The drive's load as a bar full at 15 kW, its band's verdict and advice. */
export const MachineLoadBox = memo(function MachineLoadBox({ powerKw }: { powerKw: number }) {
  const band = machineLoadBand(powerKw);
  return (
    <section className="p-4 rounded-2xl border border-border-card bg-bg-entry space-y-3">
      <div className="flex items-center justify-between gap-2">
        <h3 className="text-xs font-bold tracking-wider text-text-primary">
          {turkishCaps('Tezgâh Motor Yükü ve Uygunluk Seviyesi')}
        </h3>
        <span
          className="px-2 py-0.5 rounded-full border border-border-card text-[10px] font-bold"
          style={{ color: band.color }}
        >
          {band.verdict}
        </span>
      </div>
      <div
        className="h-2.5 rounded-full bg-border-card"
        role="meter"
        aria-label="Tezgâh motor yükü"
        aria-valuenow={powerKw}
        aria-valuemin={0}
        aria-valuemax={15}
      >
        <div
          className="h-full rounded-full transition-all duration-300"
          style={{ width: `${loadBarPercent(powerKw)}%`, backgroundColor: band.color }}
        />
      </div>
      {band.overloaded ? (
        <p className="flex items-start gap-2 text-xs font-semibold text-accent-red">
          <AlertCircleIcon className="w-4 h-4 shrink-0" />
          {overloadAdvice}
        </p>
      ) : (
        <p className="flex items-start gap-2 text-xs text-accent-green">
          <CheckIcon className="w-4 h-4 shrink-0" />
          {balancedNote}
        </p>
      )}
    </section>
  );
});
