import { PauseIcon, PlayIcon, RotateCcwIcon, WalletIcon } from '../../../../shell/icons';
import { SegmentedChoice } from '../../../../shell/ui/SegmentedChoice';
import { playbackSpeeds, type PlaybackSpeed } from './usePlayback';

interface Props {
  hasAnalysis: boolean;
  segmentCount: number;
  index: number;
  playing: boolean;
  atEnd: boolean;
  speed: PlaybackSpeed;
  onToggle: () => void;
  onRewind: () => void;
  onSpeed: (speed: PlaybackSpeed) => void;
  onStepBack: () => void;
  onStepForward: () => void;
  onSeek: (index: number) => void;
  onSendToCost: () => void;
}

const speedOptions = playbackSpeeds.map((value) => ({ value, label: `${value}x` }));

function playCaption(playing: boolean, atEnd: boolean) {
  if (playing) return { icon: <PauseIcon className="w-3.5 h-3.5" />, label: 'Duraklat' };
  return { icon: <PlayIcon className="w-3.5 h-3.5" />, label: atEnd ? 'Baştan Oynat' : 'Canlı Oynat' };
}

export function PlaybackBar(props: Props) {
  const { hasAnalysis, segmentCount, index, playing, atEnd, speed } = props;
  const hasSegments = segmentCount > 0;
  const caption = playCaption(playing, atEnd);
  const stepClass = 'px-2 py-1 rounded-lg border border-border-card text-xs disabled:opacity-30';
  return (
    <div className="flex flex-wrap items-center gap-2 px-3 py-2 rounded-xl bg-bg-entry border border-border-card text-xs">
      <button
        type="button"
        className="flex items-center gap-1 px-3 py-1.5 rounded-lg bg-accent text-white font-bold disabled:opacity-50"
        disabled={!hasSegments}
        onClick={props.onToggle}
      >
        {caption.icon}
        {caption.label}
      </button>
      <button
        type="button"
        className="flex items-center gap-1 px-3 py-1.5 rounded-lg bg-bg-card border border-border-card text-text-primary disabled:opacity-50"
        disabled={!hasSegments}
        onClick={props.onRewind}
      >
        <RotateCcwIcon className="w-3.5 h-3.5" />
        Başa Al
      </button>
      <SegmentedChoice
        label="Oynatma hızı"
        hideLabel
        layout="strip"
        size="small"
        options={speedOptions}
        value={speed}
        onChange={props.onSpeed}
      />
      <button
        type="button"
        className={stepClass}
        title="Bir Önceki Harekete Git (Adım Geri)"
        disabled={!hasAnalysis || index === 0}
        onClick={props.onStepBack}
      >
        ⏮
      </button>
      <input
        type="range"
        aria-label="Oynatma konumu"
        className="flex-1 min-w-[6rem] accent-accent"
        min={0}
        max={Math.max(0, segmentCount - 1)}
        step={1}
        value={index}
        disabled={!hasSegments}
        title={`Adım: ${index + 1} / ${hasAnalysis ? segmentCount : 0}`}
        onChange={(event) => props.onSeek(Math.trunc(Number(event.target.value)) || 0)}
      />
      <button
        type="button"
        className={stepClass}
        title="Bir Sonraki Harekete Git (Adım İleri)"
        disabled={!hasAnalysis || !hasSegments || index >= segmentCount - 1}
        onClick={props.onStepForward}
      >
        ⏭
      </button>
      <span className="font-mono text-text-secondary" aria-label="Adım sayacı">
        {hasSegments ? `${index + 1}/${segmentCount}` : '0/0'}
      </span>
      <button
        type="button"
        className="ml-auto flex items-center gap-1 font-bold text-accent-green disabled:opacity-50"
        disabled={!hasAnalysis}
        onClick={props.onSendToCost}
      >
        <WalletIcon className="w-3.5 h-3.5" />
        Maliyete Aktar
      </button>
    </div>
  );
}
