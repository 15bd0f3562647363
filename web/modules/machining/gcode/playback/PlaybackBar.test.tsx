import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { PlaybackBar } from './PlaybackBar';

const handlers = () => ({
  onToggle: vi.fn(),
  onRewind: vi.fn(),
  onSpeed: vi.fn(),
  onStepBack: vi.fn(),
  onStepForward: vi.fn(),
  onSeek: vi.fn(),
  onSendToCost: vi.fn(),
});

interface BarState {
  hasAnalysis: boolean;
  segmentCount: number;
  index: number;
  playing: boolean;
}

function renderBar(state: BarState) {
  const atEnd = state.segmentCount > 0 ? state.index >= state.segmentCount - 1 : true;
  const on = handlers();
  render(<PlaybackBar {...state} atEnd={atEnd} speed={1} {...on} />);
  return on;
}

const stepBack = () => screen.getByTitle('Bir Önceki Harekete Git (Adım Geri)');
const stepForward = () => screen.getByTitle('Bir Sonraki Harekete Git (Adım İleri)');
const slider = () => screen.getByRole('slider', { name: 'Oynatma konumu' });
const enabled = (element: HTMLElement) => !(element as HTMLButtonElement | HTMLInputElement).disabled;

describe('PlaybackBar', () => {
  it.each([
    // state, play caption, [play, Başa Al, step back, slider, step forward, Maliyete Aktar] enabled, slider tooltip, counter
    [
      'no analysis',
      { hasAnalysis: false, segmentCount: 0, index: 0, playing: false },
      'Baştan Oynat',
      [false, false, false, false, false, false],
      'Adım: 1 / 0',
      '0/0',
    ],
    [
      'an analysis without segments',
      { hasAnalysis: true, segmentCount: 0, index: 0, playing: false },
      'Baştan Oynat',
      [false, false, false, false, false, true],
      'Adım: 1 / 0',
      '0/0',
    ],
    [
      'the first of 8 segments',
      { hasAnalysis: true, segmentCount: 8, index: 0, playing: false },
      'Canlı Oynat',
      [true, true, false, true, true, true],
      'Adım: 1 / 8',
      '1/8',
    ],
    [
      'a middle segment while playing',
      { hasAnalysis: true, segmentCount: 8, index: 3, playing: true },
      'Duraklat',
      [true, true, true, true, true, true],
      'Adım: 4 / 8',
      '4/8',
    ],
    [
      'the last of 8 segments',
      { hasAnalysis: true, segmentCount: 8, index: 7, playing: false },
      'Baştan Oynat',
      [true, true, true, true, false, true],
      'Adım: 8 / 8',
      '8/8',
    ],
    [
      'a single segment',
      { hasAnalysis: true, segmentCount: 1, index: 0, playing: false },
      'Baştan Oynat',
      [true, true, false, true, false, true],
      'Adım: 1 / 1',
      '1/1',
    ],
  ])('with %s', (_, state, caption, enabledStates, sliderTitle, counterText) => {
    renderBar(state);
    const play = screen.getByRole('button', { name: caption });
    const controls = [play, screen.getByRole('button', { name: 'Başa Al' }), stepBack(), slider(), stepForward()];
    controls.push(screen.getByRole('button', { name: 'Maliyete Aktar' }));
    expect(controls.map(enabled)).toEqual(enabledStates);
    expect(slider()).toHaveAttribute('title', sliderTitle);
    expect(screen.getByLabelText('Adım sayacı')).toHaveTextContent(counterText);
    // The speeds stay usable whatever the state.
    expect(['1x', '2x', '5x', '10x'].map((label) => enabled(screen.getByRole('button', { name: label })))).toEqual([
      true,
      true,
      true,
      true,
    ]);
  });

  it('draws the step glyphs and spans the slider over the segments', () => {
    const on = renderBar({ hasAnalysis: true, segmentCount: 23, index: 4, playing: false });
    expect([stepBack().textContent, stepForward().textContent]).toEqual(['⏮', '⏭']);
    expect(slider()).toHaveAttribute('min', '0');
    expect(slider()).toHaveAttribute('max', '22');
    fireEvent.change(slider(), { target: { value: '12' } });
    expect(on.onSeek).toHaveBeenCalledWith(12);
  });
});
