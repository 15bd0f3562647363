import { RulerIcon } from '../../../shell/icons';

export function CaliperDeskButton({ onOpen }: { onOpen: () => void }) {
  return (
    <button
      type="button"
      title="Dijital Kumpas ve Canlı Kalite Muayene Masasını Aç"
      onClick={onOpen}
      className="group w-full flex items-center justify-between px-3 py-2.5 rounded-xl bg-gradient-to-r from-[rgb(5_150_105/0.2)] to-[rgb(37_99_235/0.2)] hover:from-[rgb(5_150_105/0.3)] hover:to-[rgb(37_99_235/0.3)] border border-[rgb(16_185_129/0.4)] hover:border-[rgb(52_211_153)] text-xs font-bold text-text-primary shadow-sm active:scale-[0.98] transition"
    >
      <span className="flex items-center gap-2">
        <RulerIcon className="w-4 h-4 text-[rgb(52_211_153)] transition-transform group-hover:scale-110" />
        Canlı Kumpas Masası
      </span>
      <span className="relative flex w-2 h-2">
        <span className="absolute inline-flex h-full w-full rounded-full bg-accent-green opacity-75 animate-ping" />
        <span className="relative inline-flex w-2 h-2 rounded-full bg-accent-green" />
      </span>
    </button>
  );
}
