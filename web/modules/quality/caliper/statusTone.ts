import type { ReadingStatus } from './readingVerdict';

interface Tone {
  type: OscillatorType;
  frequencyHz: number;
  gainFrom: number;
  gainTo: number;
  durationS: number;
}

const tones: Record<ReadingStatus, Tone> = {
  ok: { type: 'sine', frequencyHz: 880, gainFrom: 0.2, gainTo: 0.001, durationS: 0.16 },
  warning: { type: 'triangle', frequencyHz: 587.33, gainFrom: 0.25, gainTo: 0.001, durationS: 0.22 },
  nok: { type: 'sawtooth', frequencyHz: 220, gainFrom: 0.3, gainTo: 0.01, durationS: 0.35 },
};

/** One audio context per desk, created on the first tone and again after it was closed. */
export class StatusTonePlayer {
  private context: AudioContext | null = null;

  play(status: ReadingStatus): void {
    try {
      const context = this.audioContext();
      if (!context) return;
      if (context.state === 'suspended') void context.resume().catch(() => undefined);
      const tone = tones[status];
      const t = context.currentTime;
      const oscillator = context.createOscillator();
      const gain = context.createGain();
      oscillator.type = tone.type;
      oscillator.frequency.setValueAtTime(tone.frequencyHz, t);
      gain.gain.setValueAtTime(tone.gainFrom, t);
      gain.gain.exponentialRampToValueAtTime(tone.gainTo, t + tone.durationS);
      oscillator.connect(gain);
      gain.connect(context.destination);
      oscillator.start(t);
      oscillator.stop(t + tone.durationS);
    } catch {
      // A reading is taken silently when audio fails.
    }
  }

  /** Releases the audio device when the desk goes away. */
  close(): void {
    const context = this.context;
    this.context = null;
    if (context && context.state !== 'closed') void context.close().catch(() => undefined);
  }

  private audioContext(): AudioContext | null {
    if (this.context && this.context.state !== 'closed') return this.context;
    const AudioContextClass = globalThis.AudioContext;
    if (!AudioContextClass) return null;
    this.context = new AudioContextClass();
    return this.context;
  }
}
