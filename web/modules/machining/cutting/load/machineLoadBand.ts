// The three load bands of the cutting power drawn at the drive.

export interface MachineLoadBand {
  color: string;
  verdict: string;
  overloaded: boolean;
}

const heavy: MachineLoadBand = { color: 'var(--accent-red)', verdict: 'Ağır Sanayi / Yüksek Güç', overloaded: true };
const standard: MachineLoadBand = {
  color: 'var(--accent-yellow)',
  verdict: 'Standart CNC Dik İşleme',
  overloaded: false,
};
const light: MachineLoadBand = {
  color: 'var(--accent-green)',
  verdict: 'Düşük Yük / Kompakt Tezgâh',
  overloaded: false,
};

export function machineLoadBand(powerKw: number): MachineLoadBand {
  if (powerKw > 11) return heavy;
  if (powerKw > 5.5) return standard;
  return light;
}

/** kW at which the bar is full. */
const fullBarKw = 15;

export function loadBarPercent(powerKw: number): number {
  return Math.min((powerKw / fullBarKw) * 100, 100);
}
