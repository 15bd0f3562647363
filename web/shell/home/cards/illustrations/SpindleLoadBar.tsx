// Fixed drawing of the cutting-data card: spindle load at 72 % of the machine's 10 kW.

export function SpindleLoadBar() {
  return (
    <div className="flex flex-col gap-2 rounded-2xl bg-bg-entry p-4">
      <div className="flex justify-between font-mono text-[10px] text-text-secondary">
        <span>İş Mili Yükü</span>
        <span className="font-bold text-text-primary">7.2 / 10.0 kW</span>
      </div>
      <div className="h-[14px] rounded-full bg-bg-app p-0.5">
        <div
          className="h-full rounded-full"
          style={{
            width: '72%',
            background: 'linear-gradient(to right, #f59e0b, #facc15)',
            boxShadow: '0 0 14px rgba(245,158,11,0.6)',
          }}
        />
      </div>
      <div className="flex justify-between font-mono text-[10px] text-text-secondary">
        <span>0 kW</span>
        <span className="font-semibold text-[#fbbf24e6]">Optimum Aralık</span>
        <span>10 kW</span>
      </div>
    </div>
  );
}
