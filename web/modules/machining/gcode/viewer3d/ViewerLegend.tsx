export function ViewerLegend() {
  return (
    <div className="absolute bottom-3 left-3 flex items-center gap-3 text-[10px] text-text-secondary select-none">
      <span className="flex items-center gap-1">
        <span className="w-2 h-2 rounded-full bg-accent-yellow" />
        G00 Hızlı
      </span>
      <span className="flex items-center gap-1">
        <span className="w-2 h-2 rounded-full bg-accent-cyan" />
        G01 Kesme
      </span>
      <span>| Döndür: Sol Tık / Yakınlaş: Tekerlek</span>
    </div>
  );
}
