import type { ListFigures } from './deskFigures';

function Counter({ caption, value, color }: { caption: string; value: number; color: string }) {
  return (
    <div className="flex-1 text-center bg-bg-card border border-border-card rounded-xl p-1.5" style={{ color }}>
      <div className="text-[10px]">{caption}</div>
      <div className="font-mono text-sm font-bold">{value}</div>
    </div>
  );
}

export function DeskCounters({ figures }: { figures: ListFigures }) {
  return (
    <div className="pt-4 border-t border-border-card flex gap-2">
      <Counter caption="Ölçüm Adedi" value={figures.count} color="var(--text-primary)" />
      <Counter caption="Kabul (OK)" value={figures.accepted} color="var(--accent-green)" />
      <Counter caption="Ret (NOK)" value={figures.rejected} color="var(--accent-red)" />
    </div>
  );
}
