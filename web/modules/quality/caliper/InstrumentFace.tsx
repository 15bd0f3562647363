import type { ToleranceLimits } from './caliperReading';
import type { DisplayFigures } from './deskFigures';
import { deviationColor, displayColor, markerColor, signedMm } from './displayColors';
import { VerdictBand } from './VerdictBand';

interface Props {
  currentMm: number | null;
  figures: DisplayFigures;
  limits: ToleranceLimits;
}

function Screw({ corner }: { corner: string }) {
  return <span className={`absolute ${corner} w-2 h-2 rounded-full border border-gray-500 bg-gray-500/40`} />;
}

/** The caliper's dark plate: display, deviation, scale, gauge and verdict (theme-independent colours). */
export function InstrumentFace({ currentMm, figures, limits }: Props) {
  const valueColor = displayColor[figures.state];
  return (
    <div className="relative col-span-7 bg-[#131924] border-2 border-[#2b3548] rounded-3xl p-5 shadow-inner">
      <Screw corner="top-2 left-2" />
      <Screw corner="top-2 right-2" />
      <Screw corner="bottom-2 left-2" />
      <Screw corner="bottom-2 right-2" />
      <div className="flex justify-between font-mono text-[10px] tracking-widest text-[#34d399]/80">
        <span className="flex items-center gap-2">
          <b>MITUTOYO / DIGIMATIC</b>
          <span className="text-[9px] px-1 bg-green-950 border border-green-800 rounded">ORIGIN</span>
        </span>
        <b className="text-gray-400">INC / ABS</b>
      </div>
      <div className="mt-3 flex items-end justify-between bg-[#090d14] border border-[#1e293b] rounded-2xl p-4 shadow-inner">
        <div className="flex items-baseline gap-2">
          <output
            aria-label="Kumpas göstergesi"
            className="font-mono text-5xl font-extrabold tracking-tight"
            style={{ color: valueColor, textShadow: `0 0 20px ${valueColor}` }}
          >
            {currentMm === null ? '---.---' : currentMm.toFixed(3)}
          </output>
          <span className="font-mono text-sm font-bold text-[#10b981]/80">mm</span>
        </div>
        <div className="text-right">
          <div className="text-[10px] text-text-secondary">SAPMA (Δ)</div>
          <div
            className="text-sm font-bold"
            style={{ color: deviationColor(figures.deviationMm, 'var(--text-primary)') }}
          >
            {signedMm(figures.deviationMm)} mm
          </div>
          <div className="text-[10px] text-text-secondary">({(figures.deviationMm * 1000).toFixed(1)} µm)</div>
        </div>
      </div>
      <div className="mt-3 flex justify-between font-mono text-[10px] font-bold">
        <span className="text-accent-red">LSL: {limits.lsl.toFixed(3)}</span>
        <span className="text-accent-cyan">Nominal: {limits.nominal.toFixed(3)}</span>
        <span className="text-accent-red">USL: {limits.usl.toFixed(3)}</span>
      </div>
      <div className="relative mt-2 h-3 rounded-full bg-bg-entry border border-border-card p-0.5">
        <div className="h-full w-full rounded-full border-x border-border-card" />
        <div
          className="absolute top-0 h-full w-2 rounded-full -translate-x-1/2 transition-[left] duration-150"
          style={{ left: `${figures.gaugePercent}%`, backgroundColor: markerColor[figures.state] }}
        />
      </div>
      <VerdictBand figures={figures} currentMm={currentMm} uslMm={limits.usl} />
    </div>
  );
}
