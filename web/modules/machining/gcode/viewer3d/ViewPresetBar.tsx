import { CrosshairIcon } from '../../../../shell/icons';
import type { ViewPreset } from './orbitCamera';

const presetButtons: Array<[Exclude<ViewPreset, 'focus'>, string]> = [
  ['isometric', 'İzometrik'],
  ['top', 'Üst'],
  ['front', 'Ön'],
];

const buttonClass = 'px-2 py-1 rounded-lg text-[11px] font-semibold hover:bg-bg-card';

export function ViewPresetBar({ onPreset }: { onPreset: (preset: ViewPreset) => void }) {
  return (
    <div className="absolute top-3 right-3 flex items-center gap-1 p-1 rounded-xl border border-border-card backdrop-blur shadow-lg">
      {presetButtons.map(([preset, label]) => (
        <button
          key={preset}
          type="button"
          className={`${buttonClass} text-text-primary`}
          onClick={() => onPreset(preset)}
        >
          {label}
        </button>
      ))}
      <button
        type="button"
        title="Görünüm ve yakınlaştırmayı sıfırla"
        className={`${buttonClass} flex items-center gap-1 text-accent-cyan`}
        onClick={() => onPreset('focus')}
      >
        <CrosshairIcon className="w-3.5 h-3.5" />
        Odakla
      </button>
    </div>
  );
}
