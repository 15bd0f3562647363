import type { ReactNode } from 'react';
import { ZapIcon } from '../../../shell/icons';
import type { SimulatorMode } from './simulatedReading';

interface Props {
  seriesRunning: boolean;
  onSimulate: (mode: SimulatorMode) => void;
  onSeries: () => void;
}

interface SimulatorButtonProps {
  label: string;
  sublabel: string;
  color: string;
  title: string;
  mark: ReactNode;
  onClick: () => void;
  disabled?: boolean;
}

function SimulatorButton({ label, sublabel, color, title, mark, onClick, disabled }: SimulatorButtonProps) {
  return (
    <button
      type="button"
      title={title}
      onClick={onClick}
      disabled={disabled}
      className="flex items-center gap-2 p-2.5 rounded-xl border border-border-card shadow-sm text-left text-xs font-bold active:scale-95 transition disabled:opacity-50"
      style={{ color }}
    >
      {mark}
      <span>
        <span className="block">{label}</span>
        <span className="block font-mono text-[9px] font-normal text-text-secondary">{sublabel}</span>
      </span>
    </button>
  );
}

const dot = (color: string) => (
  <span className="w-2.5 h-2.5 shrink-0 rounded-full" style={{ backgroundColor: color }} />
);

export function SimulatorButtons({ seriesRunning, onSimulate, onSeries }: Props) {
  return (
    <div className="pt-4 border-t border-border-card">
      <h3 className="text-[11px] font-bold tracking-wide text-text-secondary mb-2">
        {'Donanımsız Canlı Simülasyon Testi'.toLocaleUpperCase('tr-TR')}
      </h3>
      <div className="grid grid-cols-2 gap-2">
        <SimulatorButton
          label="Kabul (OK)"
          sublabel="Nominal Civarı"
          color="var(--accent-green)"
          title="Normal Gauss dağılımında geçerli bir ölçüm simüle eder"
          mark={dot('var(--accent-green)')}
          onClick={() => onSimulate('normal')}
        />
        <SimulatorButton
          label="Sınırda (Uyarı)"
          sublabel="Kritik Bölge"
          color="var(--accent-yellow)"
          title="Tolerans sınırına çok yakın bir parça simüle eder"
          mark={dot('var(--accent-yellow)')}
          onClick={() => onSimulate('warning')}
        />
        <SimulatorButton
          label="Hatalı (Ret)"
          sublabel="Alarm Testi"
          color="var(--accent-red)"
          title="Hatalı / tolerans dışı ölçüm simüle ederek sesli alarmı test eder"
          mark={dot('var(--accent-red)')}
          onClick={() => onSimulate('out_of_spec')}
        />
        <SimulatorButton
          label="5x Seri Ölçüm"
          sublabel="Otomatik Ölç"
          color="var(--accent-cyan)"
          title="Peş peşe 5 adet parçayı otomatik ölçer"
          mark={<ZapIcon className="w-3.5 h-3.5 shrink-0" />}
          onClick={onSeries}
          disabled={seriesRunning}
        />
      </div>
    </div>
  );
}
